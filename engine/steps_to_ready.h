// Steps to ready and useful tiles: how far a hand is from waiting, and which
// draws bring it closer.
//
// The only winning shape is four melds and a pair, so the distance of a hand
// is the fewest real tiles it must still draw to hold a complete hand; a
// ready hand (one draw away) counts 0 steps and every further missing tile
// one more exchange. Draws respect the four copies of a kind (a wait on a
// fifth copy is no wait), while the wild tiles already held may stand for
// anything, a fifth copy included, exactly as the completion test lets them.
//
// Table-driven: for every count vector of one group (a suit, or the honours)
// and every number of wild tiles placed in it, a table built once on first
// use holds the draws that group needs to form i melds (i = 0..4) with or
// without the pair. A hand then costs four lookups and a small sum over the
// ways to share the melds, the pair and the wild tiles among the groups.
// Pure after the tables are built, so any number of threads may call it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tiles.h"

namespace velmora {

inline constexpr int kCompleteHand = -1;

// counts: slot 0 the MeldWord (melds set aside: counts[0] & kMeldCountMask), slots 1..34 a
// concealed hand of 13 - 3m or 14 - 3m tiles. Tile exchanges needed to be ready for the only
// winning shape (four melds and a pair): 0 ready, kCompleteHand (-1) a complete 14 - 3m hand.
// wild: the rules' wild kind (kNoTile, kRedDragon or kWhiteDragon); its copies stand for any tile.
// A hand that could only wait on a fifth copy of a kind is not ready.
int StepsToReady(const TileCounts& counts, WildTile wild);

struct UsefulTile {
  TileCode tile;
  int live;
};

// For a hand of 13 - 3m tiles: every kind whose draw lowers StepsToReady, in kind order, with
// live = max(0, 4 - counts[k] - unavailable[k]); unavailable[k] counts the copies known to be
// gone besides the hand (the discard just thrown, dead tiles, tiles visible on the table).
std::vector<UsefulTile> UsefulTiles(const TileCounts& counts, WildTile wild,
                                    const std::array<int8_t, 35>& unavailable);

// The fewest real tiles (never the wild kind, never a fifth copy) that the
// counts must still receive to contain a complete hand: 0 when complete.
// StepsToReady is this less one.
int TilesToComplete(const TileCounts& counts, WildTile wild);

// Builds the tables now rather than on the first call (they take a moment:
// the plain ones when `wild` is kNoTile, the ones for wild tiles otherwise).
void PrepareStepsToReady(WildTile wild);

// For the tests: one group's word of the plain tables (a suit's key of
// 5^9, or the honours' of 5^7), worked out alone as the first few hundred
// calls get it, and read from the tables built whole.
uint64_t PlainGroupWordAlone(bool honors, int key);
uint64_t PlainGroupWordFromTables(bool honors, int key);

}  // namespace velmora
