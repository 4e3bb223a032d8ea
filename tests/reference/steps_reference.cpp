/*
 * Finds by trial how many draws complete a hand, and whether one draw does. The count search
 * deepens one draw at a time, so the first depth that succeeds is the fewest. Both work on a copy
 * and undo each draw after testing it.
 */
#include "steps_reference.h"

#include "engine/completion.h"

namespace velmora::reference {
namespace {

bool CompleteHand(const TileCounts& counts, WildTile wild, const HandShapeTables& tables) {
  // The total is checked as well as the shape: with two melds declared, at least 8 tiles must be
  // held.
  return TileTotal(counts) >= 14 - 3 * (counts[0] & kMeldCountMask) &&
         IsComplete(counts, tables, wild);
}

// Depth-first over multisets of draws in kind order, at most `left` more.
bool Reach(TileCounts& counts, WildTile wild, const HandShapeTables& tables, TileCode from, int left) {
  if (CompleteHand(counts, wild, tables)) return true;
  if (left == 0) return false;
  for (TileCode k = from; k <= kKindCount; ++k) {
    if (k == wild || counts[k] >= kCopiesPerKind) continue;
    ++counts[k];
    // Passing k on allows repeats but no lower kind, so 3 then 5 is tried and 5 then 3 is not.
    const bool found = Reach(counts, wild, tables, k, left - 1);
    --counts[k];
    if (found) return true;
  }
  return false;
}

}  // namespace

int TilesToCompleteBySearch(const TileCounts& counts, WildTile wild, const HandShapeTables& tables,
                            int limit) {
  TileCounts work = counts;
  for (int draws = 0; draws <= limit; ++draws)
    if (Reach(work, wild, tables, 1, draws)) return draws;
  return limit + 1;
}

bool IsReadyBySearch(const TileCounts& counts, WildTile wild, const HandShapeTables& tables) {
  TileCounts work = counts;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    if (k == wild || work[k] >= kCopiesPerKind) continue;
    ++work[k];
    const bool complete = IsComplete(work, tables, wild);
    --work[k];
    if (complete) return true;
  }
  return false;
}

}  // namespace velmora::reference
