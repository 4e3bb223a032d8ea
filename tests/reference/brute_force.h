// Slow, obvious searches the table-driven engine is checked against. They
// share no code with the engine beyond its tile types.
#pragma once

#include "engine/tiles.h"

namespace velmora::reference {

// Most disjoint melds in a group of `kinds` counts (chows when `chows`),
// with at most `wilds` wild tiles standing for any kind; when `withPair`,
// one pair must be formed too and the result is -1 if it cannot.
int MaxMelds(const int* counts, int kinds, bool chows, int wilds, bool withPair);

// Whether the counts contain 4 - m melds and a pair, by trying every pair
// and every set of melds; wild tiles (held in slot `wild`) stand for any
// kind, and four wild tiles win outright.
bool IsCompleteBruteForce(const TileCounts& counts, WildTile wild);

}  // namespace velmora::reference
