// The baseline player: its discard order (steps, then live useful tiles,
// then the seat's weights, then the lower kind), and its claims, taken only
// when they bring the hand closer to ready.
#include <gtest/gtest.h>

#include "players/baseline_player.h"
#include "game/claim_resolution.h"
#include "tests/game/flow_table.h"

namespace velmora {
namespace {

using testing::FlowTable;
using testing::Tile;
using testing::Tiles;

TileCounts CountsOf(const std::string& notation) {
  TileCounts counts{};
  for (TileCode k : Tiles(notation)) ++counts[k];
  return counts;
}

TEST(BaselinePlayer, DiscardsByStepsThenLiveTilesThenWeightsThenKind) {
  const std::array<int8_t, 35> nothingGone{};
  // E is the only tile whose loss leaves the hand ready.
  EXPECT_EQ(ChooseBaselineDiscard(CountsOf("123m456p789s11s45mE"), kNoTile, nothingGone, BaseDiscardWeights).tile,
            Tile("E"));
  // 7m and 4m both leave a ready hand; 45m waits on eight live tiles
  // (3m and 6m), 57m on four.
  const TileCounts choice = CountsOf("123m456p789s11s457m");
  const BaselineDiscard open = ChooseBaselineDiscard(choice, kNoTile, nothingGone, BaseDiscardWeights);
  EXPECT_EQ(open.tile, Tile("7m"));
  EXPECT_EQ(open.shape.steps, 0);
  EXPECT_EQ(open.shape.live, 7);  // 3m: 4 less the one held; 6m: 4

  // With three 3m and three 6m gone, 1m, 4m and 7m each leave a ready
  // hand with one live tile (6m; 3m or 6m; 6m): the base weights decide,
  // and a terminal (6) goes before a four or a seven (4).
  std::array<int8_t, 35> gone{};
  gone[Tile("3m")] = 3;
  gone[Tile("6m")] = 3;
  EXPECT_EQ(ChooseBaselineDiscard(choice, kNoTile, gone, BaseDiscardWeights).tile, Tile("1m"));
  // The seat's own weights (the table made 7m safest) break that tie.
  DiscardWeightTable weights = BaseDiscardWeights;
  weights[Tile("7m")] += 100;
  EXPECT_EQ(ChooseBaselineDiscard(choice, kNoTile, gone, weights).tile, Tile("7m"));
  // Equal weights keep the lower kind.
  weights = BaseDiscardWeights;
  weights[Tile("1m")] = weights[Tile("4m")];
  EXPECT_EQ(ChooseBaselineDiscard(choice, kNoTile, gone, weights).tile, Tile("1m"));
  weights[Tile("4m")] += 1;
  EXPECT_EQ(ChooseBaselineDiscard(choice, kNoTile, gone, weights).tile, Tile("4m"));
  // The wild kind is never thrown, though as a plain tile it would be the
  // loneliest honour.
  EXPECT_NE(ChooseBaselineDiscard(CountsOf("159m159p159sESWNC"), kRedDragon, nothingGone, BaseDiscardWeights).tile,
            kRedDragon);
}

TEST(BaselinePlayer, ClaimsOnlyWhatBringsItCloserToReady) {
  FlowTable table;
  BaselineSeatPlayer baseline;
  // South, one step from ready, chows East's 8s into 789s and throws E:
  // 123m 456p 11s 45m waits on 3m and 6m.
  table.Position({"", "123m456p79s11s45mE", "", ""});
  table.Discarded(kEastSeat, Tile("8s"));
  const ClaimDecision chow = baseline.DecideNextSeatClaim(table.View(kSouthSeat), kEastSeat, Tile("8s"), kChowAround);
  EXPECT_EQ(chow.choice, ClaimChoice::ChowAround);
  EXPECT_EQ(chow.discard, Tile("E"));

  // Already ready: a pung of its pair leaves it ready at best, so it passes.
  table.Position({"", "123m456p789s11s45m", "", ""});
  table.Discarded(kEastSeat, Tile("1s"));
  EXPECT_EQ(baseline.DecideNextSeatClaim(table.View(kSouthSeat), kEastSeat, Tile("1s"), kPungOption).choice,
            ClaimChoice::None);

  // West two seats on holds three 5s: a pung or kong of the fourth only
  // moves a meld it already has, so it takes neither.
  table.Position({"", "", "123m456p789s555sE", ""});
  table.Discarded(kEastSeat, Tile("5s"));
  EXPECT_EQ(baseline.DecideFarClaim(table.View(kWestSeat), kEastSeat, Tile("5s")).choice, ClaimChoice::None);
  // Two 9p and a loose 8p: the pung makes a meld of the pair's tiles and
  // the hand gets one step closer.
  table.Position({"", "", "123m456p99p58s1sES", ""});
  table.Discarded(kEastSeat, Tile("9p"));
  const ClaimDecision pung = baseline.DecideFarClaim(table.View(kWestSeat), kEastSeat, Tile("9p"));
  EXPECT_EQ(pung.choice, ClaimChoice::Pung);
}

}  // namespace
}  // namespace velmora
