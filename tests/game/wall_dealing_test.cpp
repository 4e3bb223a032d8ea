/*
 * Checks how a wall is built and dealt under the rules that leave out a group of tiles or name a
 * wild one. DealWall fills the wall from a seed, hands the first 52 tiles to the four seats and
 * leaves wallPos at 52, the next tile to draw. The tests recount the wall by kind and compare it
 * with WallKindCounts, which is itself held against figures worked out from the rules. Others pin
 * the dealing order, the result of one seed, and what a second deal on the same state clears or
 * keeps. The last test deals nothing and checks the table of base discard weights.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/base_discard_weights.h"
#include "game/wall_dealing.h"

namespace velmora {
namespace {

// Counts up to wallCount, since a shorter wall leaves the rest of the array at kNoTile, which
// would otherwise be counted under index 0.
TileCounts CountWall(const GameState& state) {
  TileCounts counts{};
  for (int i = 0; i < state.wallCount; ++i) ++counts[state.wallTiles[i]];
  return counts;
}

// The suits take codes 1 to 9, 11 to 19 and 21 to 29, so the honours fill the gaps at 10 and 20
// and run on from 30.
bool IsHonor(TileCode k) { return k == 10 || k == 20 || k >= 30; }

TEST(DealWall, EveryRuleCombinationBuildsItsWall) {
  struct Case {
    int32_t missing;
    TileCode wild;
    int wallCount;
  };
  // Four copies of 34 kinds make 136. Without the seven honours 27 kinds leave 108, and a wild
  // dragon puts its four copies back for 112. Without dots 25 kinds leave 100, and a wild dragon
  // adds nothing because the dragons are still in.
  const Case cases[] = {
      {kNoMissingGroup, kNoTile, 136},    {kNoMissingGroup, kRedDragon, 136},
      {kNoMissingGroup, kWhiteDragon, 136}, {kMissingHonors, kNoTile, 108},
      {kMissingHonors, kRedDragon, 112},  {kMissingHonors, kWhiteDragon, 112},
      {kMissingDots, kNoTile, 100},       {kMissingDots, kRedDragon, 100},
      {kMissingDots, kWhiteDragon, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "missing " << c.missing << ", wild " << c.wild);
    GameState state;
    state.rules.MissingGroupRule = c.missing;
    state.rules.WildTile = c.wild;
    DealWall(state, 7);

    EXPECT_EQ(state.wallCount, c.wallCount);
    EXPECT_EQ(state.wallPos, 52);
    const TileCounts inWall = WallKindCounts(state.rules);
    EXPECT_EQ(CountWall(state), inWall);
    for (int i = state.wallCount; i < kFullWall; ++i) EXPECT_EQ(state.wallTiles[i], kNoTile);
    for (TileCode k = 1; k <= kKindCount; ++k) {
      int expected = 4;
      if (c.missing == kMissingHonors && IsHonor(k) && k != c.wild) expected = 0;
      if (c.missing == kMissingDots && k <= 9) expected = 0;
      EXPECT_EQ(inWall[k], expected) << "kind " << k;
    }

    // Whatever is left out, the dealt hands hold only kinds of the wall.
    TileCounts dealt{};
    for (const SeatRecord& seat : state.seats)
      for (TileCode k : seat.hand)
        if (k != kNoTile) ++dealt[k];
    for (TileCode k = 1; k <= kKindCount; ++k) EXPECT_LE(dealt[k], inWall[k]) << k;
    // Four hands of thirteen; together with the limit per kind this shows that no slot was left
    // short.
    EXPECT_EQ(TileTotal(dealt), 52);
  }
}

TEST(DealWall, HonoursLeftOutKeepOnlyTheWildKind) {
  GameState state;
  state.rules.MissingGroupRule = kMissingHonors;
  state.rules.WildTile = kWhiteDragon;
  TileCounts counts = WallKindCounts(state.rules);
  EXPECT_EQ(counts[kWhiteDragon], 4);
  for (TileCode k : {10, 20, 31, 32, 33, 34}) EXPECT_EQ(counts[k], 0) << k;

  state.rules.WildTile = kRedDragon;
  counts = WallKindCounts(state.rules);
  EXPECT_EQ(counts[kRedDragon], 4);
  EXPECT_EQ(counts[kWhiteDragon], 0);
}

TEST(DealWall, DealsRoundTheTableFromEastIntoDisplayOrder) {
  GameState state;
  state.dealer = kWestSeat;  // East still receives the first tile
  DealWall(state, 20240601);
  EXPECT_EQ(state.wallCount - state.wallPos, 84);  // tiles left to draw
  for (int seat = 0; seat < kSeatCount; ++seat) {
    HandSlots fromWall{};
    // Seat 1 takes wall positions 1, 5, 9 and so on up to 49; the last tile dealt is position 4 x
    // 12 + 3 = 51.
    for (int j = 0; j < 13; ++j) fromWall[j] = state.wallTiles[4 * j + seat];
    SortHandSlots(fromWall, state.rules.WildTile);
    EXPECT_EQ(state.seats[seat].hand, fromWall) << "seat " << seat;
    EXPECT_EQ(state.seats[seat].hand[13], kNoTile);
    EXPECT_TRUE(std::none_of(state.seats[seat].hand.begin(), state.seats[seat].hand.begin() + 13,
                             [](TileCode k) { return k == kNoTile; }));
  }
}

TEST(DealWall, TheSeedDecidesTheWall) {
  GameState first, again, other;
  DealWall(first, 1717200000);
  DealWall(again, 1717200000);
  DealWall(other, 1717200001);
  EXPECT_EQ(first.wallTiles, again.wallTiles);
  EXPECT_NE(first.wallTiles, other.wallTiles);

  // Pinned: a change of generator or shuffle order shows here.
  const HandSlots eastHand = {21, 22, 23, 24, 26, 28, 29, 12, 15, 17, 3, 3, 8, 0};
  // Comparing two walls of one seed cannot show a changed generator, since both would change
  // alike; fixed figures can. The hand is in display order, with the empty slot 13 last.
  EXPECT_EQ(first.seats[kEastSeat].hand, eastHand);
  const std::array<TileCode, 6> nextDraws = {first.wallTiles[52], first.wallTiles[53], first.wallTiles[54],
                                             first.wallTiles[55], first.wallTiles[56], first.wallTiles[57]};
  EXPECT_EQ(nextDraws, (std::array<TileCode, 6>{18, 30, 10, 33, 16, 7}));
}

TEST(DealWall, ClearsThePreviousHandButNotTheLevels) {
  GameState state;
  DealWall(state, 3);
  SeatRecord& south = state.seats[kSouthSeat];
  south.melds[0] = {12, 12, 12, 0};
  south.meldCount = 1;
  south.discards[0] = 7;
  south.discardCount = 1;
  south.level.samplesPerWorker = 64;
  // A deal puts thirteen tiles in slots 0 to 12, so a tile left over in slot 13 has to be cleared
  // on purpose.
  state.seats[kEastSeat].hand[13] = 9;

  DealWall(state, 4);
  EXPECT_EQ(south.meldCount, 0);
  EXPECT_EQ(south.melds, MeldRecords{});
  EXPECT_EQ(south.discardCount, 0);
  EXPECT_EQ(south.discards[0], kNoTile);
  EXPECT_EQ(south.level.samplesPerWorker, 64);
  EXPECT_EQ(state.seats[kEastSeat].hand[13], kNoTile);
}

TEST(DealWall, BaseWeightsFavourThrowingHonoursAndTerminals) {
  for (int suit = 0; suit < 3; ++suit) {
    // Indexed by rank within a suit: the middle tile of suit 1, code 15, weighs 3, and its ends,
    // 11 and 19, weigh 6.
    const double ranks[] = {6, 5, 4, 4, 3, 4, 4, 5, 6};
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(BaseDiscardWeights[10 * suit + r], ranks[r - 1]);
  }
  for (TileCode k : {10, 20, 30, 31, 32, 33, 34}) EXPECT_EQ(BaseDiscardWeights[k], 7);
  EXPECT_EQ(BaseDiscardWeights[0], 0);
}

}  // namespace
}  // namespace velmora
