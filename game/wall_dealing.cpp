#include "game/wall_dealing.h"

#include "engine/random.h"

namespace velmora {

TileCounts WallKindCounts(const RuleSettings& rules) {
  TileCounts counts{};
  for (TileCode k = 1; k <= kKindCount; ++k) counts[k] = kCopiesPerKind;
  if (rules.MissingGroupRule == kMissingHonors) {
    for (TileCode k : {kRedDragon, kGreenDragon, kWhiteDragon, 31, 32, 33, kNorthWind}) counts[k] = 0;
    if (rules.WildTile == kRedDragon || rules.WildTile == kWhiteDragon)
      counts[rules.WildTile] = kCopiesPerKind;
  } else if (rules.MissingGroupRule == kMissingDots) {
    for (TileCode k = 1; k <= 9; ++k) counts[k] = 0;
  }
  return counts;
}

void DealWall(GameState& state, uint64_t seed) {
  const TileCounts inWall = WallKindCounts(state.rules);

  // Kind order first, so that the same seed and rules always give the same wall.
  state.wallCount = 0;
  for (TileCode k = 1; k <= kKindCount; ++k)
    for (int copy = 0; copy < inWall[k]; ++copy) state.wallTiles[state.wallCount++] = k;
  for (int i = state.wallCount; i < kFullWall; ++i) state.wallTiles[i] = kNoTile;

  Random random(seed);
  random.Shuffle(state.wallTiles.data(), state.wallCount);

  for (SeatRecord& seat : state.seats) {
    seat.hand = {};
    seat.melds = {};
    seat.meldCount = 0;
    seat.discards = {};
    seat.discardCount = 0;
  }

  for (int j = 0; j < 13; ++j)
    for (int k = 0; k < kSeatCount; ++k) state.seats[k].hand[j] = state.wallTiles[kSeatCount * j + k];
  state.wallPos = kDealtTiles;

  for (SeatRecord& seat : state.seats) SortHandSlots(seat.hand, state.rules.WildTile);
}

}  // namespace velmora
