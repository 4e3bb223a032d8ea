// The order in which the training window lists tiles everywhere: dots,
// bamboo, characters, then the red, green and white dragon, then the winds
// east, south, west and north. The kind codes put the dragons between the
// suits, so kind order is not display order.
#pragma once

#include <array>
#include <vector>

#include "engine/tiles.h"

namespace velmora::train {

using TileList = std::vector<TileCode>;

inline constexpr std::array<TileCode, kKindCount> kDisplayOrder{
    1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15, 16, 17, 18,
    19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 10, 20, 30, 31, 32, 33, 34};

// Every kind of counts as many times as it is held, in display order.
TileList ListInDisplayOrder(const TileCounts& counts);

}  // namespace velmora::train
