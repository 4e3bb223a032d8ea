// A danger table written by hand, the yardstick the learned model is
// measured against: a few rules a careful player uses, with round figures.
#pragma once

#include "players/danger_estimate.h"

namespace velmora {

// Chance that an opponent's hand completes on a tile, by the rules: a tile
// that passed it since its last discard is all but safe; honours and tiles
// with few copies unseen are safer, the ones beside its discards (suji) and
// the kinds it threw itself a little safer; danger grows with its turns and
// its melds, and in the suit its melds are gathering.
double HandTableOpponentDanger(const DangerFeatures& features);

DangerEstimate HandTableDanger(const SeatView& view, TileCode tile);

}  // namespace velmora
