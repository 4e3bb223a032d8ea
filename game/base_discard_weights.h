// How readily a seat throws each kind away when its evaluation leaves several
// discards nearly equal. Every deal starts each seat's weights from this table.
#pragma once

#include <array>

namespace velmora {

// Indexed by TileCode, slot 0 unused. Terminals are easiest to let go of,
// middle ranks (which join the most runs) hardest; every honour (10, 20, 30,
// 31..34) gets 7, above any numbered tile.
using DiscardWeightTable = std::array<double, 35>;

inline constexpr DiscardWeightTable BaseDiscardWeights = {
    0,                          //
    6, 5, 4, 4, 3, 4, 4, 5, 6,  // dots 1..9
    7,                          // red dragon
    6, 5, 4, 4, 3, 4, 4, 5, 6,  // bamboo 11..19
    7,                          // green dragon
    6, 5, 4, 4, 3, 4, 4, 5, 6,  // characters 21..29
    7,                          // white dragon
    7, 7, 7, 7,                 // winds 31..34
};

// How one discard moves the weights of `owner`, a seat at the table, when
// `discarder` throws t: the other seats rate that kind (and its three-apart
// partners for a 4, 5 or 6) as safer to throw, and the discarder's own
// weights fade by 10 %. A seat's weights are its base table moved by every
// discard of the hand in the order thrown, so they follow from the public
// discard rows alone.
inline void MoveDiscardWeights(DiscardWeightTable& weights, int owner, int discarder, int t) {
  if (owner == discarder) {
    for (int k = 1; k < static_cast<int>(weights.size()); ++k) weights[k] *= 0.9;
    return;
  }
  weights[t] += 100;
  if (t < 30 && t % 10 >= 4 && t % 10 <= 6) {
    weights[t - 3] += 50;
    weights[t + 3] += 50;
  }
}

}  // namespace velmora
