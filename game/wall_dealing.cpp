/*
 * Builds a hand's starting position in steps that pass data through GameState: the rules decide
 * the kinds in the wall, a seeded shuffle orders them, and the hands are read from the wall's
 * first 52 places, then laid into the seats. Reading the hands changes nothing in the state; only
 * LayDeal writes the seats and wallPos.
 */
#include "game/wall_dealing.h"

#include "engine/random.h"

namespace velmora {

TileCounts WallKindCounts(const RuleSettings& rules) {
  TileCounts counts{};
  for (TileCode k = 1; k <= kKindCount; ++k) counts[k] = kCopiesPerKind;
  if (rules.MissingGroupRule == kMissingHonors) {
    // Seven honour kinds go, 28 tiles; a red or white wild dragon gets its four back, so then 24
    // are missing.
    for (TileCode k : {kRedDragon, kGreenDragon, kWhiteDragon, 31, 32, 33, kNorthWind}) counts[k] = 0;
    if (rules.WildTile == kRedDragon || rules.WildTile == kWhiteDragon)
      counts[rules.WildTile] = kCopiesPerKind;
  } else if (rules.MissingGroupRule == kMissingDots) {
    for (TileCode k = 1; k <= 9; ++k) counts[k] = 0;
  }
  return counts;
}

void ShuffleWall(GameState& state, uint64_t seed) {
  const TileCounts inWall = WallKindCounts(state.rules);

  // Kind order first, so that the same seed and rules always give the same wall.
  state.wallCount = 0;
  for (TileCode k = 1; k <= kKindCount; ++k)
    for (int copy = 0; copy < inWall[k]; ++copy) state.wallTiles[state.wallCount++] = k;
  // A wall shortened by the rules must not keep tiles of an earlier, longer one behind its end.
  for (int i = state.wallCount; i < kFullWall; ++i) state.wallTiles[i] = kNoTile;

  Random random(seed);
  random.Shuffle(state.wallTiles.data(), state.wallCount);
  state.turn.wallKnown = true;
}

DealtHands HandsFromWall(const GameState& state) {
  DealtHands hands{};
  for (int k = 0; k < kSeatCount; ++k) {
    HandSlots slots{};
    for (int j = 0; j < 13; ++j) slots[j] = state.wallTiles[kSeatCount * j + k];
    SortHandSlots(slots, state.rules.WildTile);
    int n = 0;
    // Thirteen tiles sit in fourteen slots, so the empty one is skipped wherever the sort left it.
    for (TileCode tile : slots)
      if (tile != kNoTile && n < 13) hands[k][n++] = tile;
  }
  return hands;
}

void LayDeal(GameState& state, const DealtHands& hands) {
  for (int k = 0; k < kSeatCount; ++k) {
    SeatRecord& seat = state.seats[k];
    seat.hand = {};
    seat.melds = {};
    seat.meldCount = 0;
    seat.discards = {};
    seat.discardCount = 0;
    for (int j = 0; j < 13; ++j) seat.hand[j] = hands[k][j];
    SortHandSlots(seat.hand, state.rules.WildTile);
  }
  state.wallPos = kDealtTiles;
}

void DealWall(GameState& state, uint64_t seed) {
  ShuffleWall(state, seed);
  LayDeal(state, HandsFromWall(state));
}

}  // namespace velmora
