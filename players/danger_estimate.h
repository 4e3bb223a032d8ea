// How likely a throw is to be won on, and by whom, from the chance that
// each opponent's hand completes on the tile.
#pragma once

#include <array>
#include <functional>

#include "engine/tiles.h"
#include "game/seat_view.h"
#include "game/seats.h"
#include "players/danger_features.h"

namespace velmora {

struct DangerEstimate {
  // That some other seat wins on the tile if the view's seat throws it now.
  double probability = 0;
  // The seat likeliest to take that win, -1 when nobody can.
  int seat = -1;
  // bySeat[s]: that seat s takes it. The first seat in turn order whose hand
  // completes wins, so a later seat only when the earlier ones cannot.
  std::array<double, kSeatCount> bySeat{};
};

// Chance that one opponent's hand completes on a tile, from its features.
using OpponentDanger = std::function<double(const DangerFeatures&)>;

// The estimate for `tile` from the view, each opponent judged by `opponent`
// as if independent of the others; zero when nobody may win on the throw
// (and for anything that is not a tile kind).
DangerEstimate EstimateDanger(const SeatView& view, TileCode tile, const OpponentDanger& opponent);

}  // namespace velmora
