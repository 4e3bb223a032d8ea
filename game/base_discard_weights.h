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

}  // namespace velmora
