// The players of one table, each seat's made from the registry with the
// program's evaluator, the seat's level on the flow's state and the flow's
// seeds. Lives as long as the flow, and is neither copied nor moved: the
// flow holds its players' addresses.
#pragma once

#include <array>
#include <memory>

#include "game/flow_context.h"
#include "game/seat_player.h"
#include "players/player_registry.h"

namespace velmora {

class SeatedPlayers {
 public:
  SeatedPlayers(FlowContext& flow, DiscardEvaluator& evaluator);
  SeatedPlayers(const SeatedPlayers&) = delete;
  SeatedPlayers& operator=(const SeatedPlayers&) = delete;

  // Seats a new player of `kind` at `seat`, its level on the flow's state
  // made from `standard`. The turn loop asks it for seats 1 to 3; seat 0
  // answers the user's prompts, so whoever plays there asks it (at(0)).
  void Seat(int seat, const PlayerKind& kind, const EngineLevel& standard);

  SeatPlayer& at(int seat) { return *players_[seat]; }
  const PlayerKind* kind(int seat) const { return kinds_[seat]; }

 private:
  FlowContext& flow_;
  DiscardEvaluator& evaluator_;
  std::array<std::unique_ptr<SeatPlayer>, kSeatCount> players_;
  std::array<const PlayerKind*, kSeatCount> kinds_{};
};

}  // namespace velmora
