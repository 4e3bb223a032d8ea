// What a seat can tell about one opponent's waits, for one tile it might
// throw: a handful of small whole-number features read from the seat's
// view alone.
//
// The features are coarse on purpose. Each takes a few values, so the
// training counts of every combination (the cells) are exact sufficient
// statistics for a model of them: shards made anywhere add up to the same
// counts, and the fit on them is the same whatever machine or thread made
// them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/tiles.h"
#include "game/seat_view.h"

namespace velmora {

enum DangerFeature : int {
  kTileClassFeature,     // 0 wind, 1 dragon, 2 rank 1 or 9, 3 rank 2 or 8, 4 rank 3 or 7, 5 rank 4 to 6
  kUnseenFeature,        // copies the seat cannot see: 0..3
  kPassedFeature,        // thrown by anyone since the opponent's last discard, and not won on
  kThrownBeforeFeature,  // the opponent threw this kind itself earlier in the hand
  kSujiFeature,          // 0 none, 1 one of two sides, 2 every side: rank +-3 on the opponent's row
  kMeldsFeature,         // the opponent's melds: 0..4
  kMeldSuitFeature,      // 0 no one-suit melds, 1 its suited melds all in the tile's suit, 2 all in another
  kTsumogiriFeature,     // drawn tiles thrown at once at the end of its row: 0, 1, 2, 3 or more
  kLastDiscardFeature,   // its last discard: 0 none, 1 honour, 2 rank 1 or 9, 3 rank 2 to 8
  kNearLastFeature,      // its last discard is within two ranks of the tile, in its suit
  kTurnFeature,          // its discards so far: 0-2, 3-5, 6-8, 9-11, 12 or more
  kWallLeftFeature,      // tiles left in the wall: 60 or more, 40-59, 20-39, fewer
  kWildFeature,          // a wild kind is in play
  kChowFeature,          // chows are allowed
  kDangerFeatureCount
};

inline constexpr std::array<int, kDangerFeatureCount> kDangerFeatureSizes = {6, 4, 2, 2, 3, 5, 3, 4, 4, 2, 5, 4, 2, 2};
extern const std::array<const char*, kDangerFeatureCount> kDangerFeatureNames;

using DangerFeatures = std::array<uint8_t, kDangerFeatureCount>;

// The features of `tile` against `opponent`, seen by view.seat().
DangerFeatures DangerFeaturesOf(const SeatView& view, int opponent, TileCode tile);

// The features as one number (mixed radix), and back.
uint64_t DangerCellKey(const DangerFeatures& features);
DangerFeatures DangerCellFeatures(uint64_t key);

// Whether any seat could win on the tile if the view's seat threw it now:
// wins on a discard are allowed, and the throw does not fill its row (which
// ends the hand before anyone may claim).
bool DiscardCanBeWonOn(const SeatView& view);

// The kinds the view's seat may throw now: those it holds, never the wild kind.
std::array<bool, 35> ThrowableKinds(const SeatView& view);

}  // namespace velmora
