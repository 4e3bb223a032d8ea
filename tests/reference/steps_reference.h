// Steps to ready by plain search: add real tiles, fewest first, until the
// completion test says the hand is complete. Slow and obvious; the engine's
// table-driven count is checked against it.
#pragma once

#include "engine/hand_shape_tables.h"
#include "engine/tiles.h"

namespace velmora::reference {

// The fewest tiles (any kind but the wild one, never a fifth copy) whose
// draw leaves counts holding 14 - 3m tiles or more that IsComplete accepts.
// Gives up (returns limit + 1) past `limit` draws.
int TilesToCompleteBySearch(const TileCounts& counts, WildTile wild, const HandShapeTables& tables,
                            int limit = 9);

// Ready in the players' sense: some real tile below four copies completes
// the 13 - 3m tiles.
bool IsReadyBySearch(const TileCounts& counts, WildTile wild, const HandShapeTables& tables);

}  // namespace velmora::reference
