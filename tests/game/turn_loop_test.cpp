// The turn loop and the claims on a discard, played on laid-out positions:
// what each seat does, in which order the table is told, and who is asked
// first.
#include <gtest/gtest.h>

#include "game/claim_resolution.h"
#include "game/hand_outcome.h"
#include "game/turn_loop.h"
#include "game/user_commands.h"
#include "game/voice_ids.h"
#include "tests/game/flow_table.h"

namespace velmora {
namespace {

using testing::FlowTable;
using testing::Tile;

std::string Voice(int id) { return "PlayVoice(" + std::to_string(id) + ")"; }

// Hands that never win, pung or chow the tiles the tests discard: the
// characters 2..8 with winds.
const std::string kIdleSouth = "2345678mSSWWNN";
const std::string kIdleNorth = "2345678mSSWWNN";

TEST(TurnLoop, StartDealsAdvancesTheMatchAndLetsTheDealerDrawFirst) {
  FlowTable table;
  ASSERT_TRUE(StartHand(table.flow));
  const GameState& state = table.state;
  EXPECT_EQ(state.handNumber, 1);
  EXPECT_EQ(state.dealer, 0);
  // East, the dealer, drew wall position 52 into slot 13 and must answer.
  EXPECT_EQ(state.wallPos, 53);
  EXPECT_EQ(state.seats[0].hand[13], state.wallTiles[52]);
  EXPECT_NE(state.promptState, PromptState::NoPrompt);
  const std::vector<std::string> start = {
      "HideHandResult()",   "ShowSeat(0)",        "ShowSeat(1)",
      "ShowSeat(2)",        "ShowSeat(3)",        "ShowWindMarkers()",
      "SetRuleControlsEnabled(false)", "ShowScoreboard()", "SetStartEnabled(false)",
      "HideClaimButtons()", "ShowWindMarkers()",  "RedrawSeat(0)"};
  ASSERT_GE(table.Calls().size(), start.size());
  EXPECT_EQ(std::vector<std::string>(table.Calls().begin(), table.Calls().begin() + start.size()), start);
  // Start is refused while the hand is in play.
  EXPECT_FALSE(StartHand(table.flow));
  EXPECT_EQ(state.handNumber, 1);
}

TEST(TurnLoop, AnEngineTurnDrawsRedrawsDiscardsAndNamesTheTile) {
  FlowTable table;
  table.Position({"19m19p19sESWNCFP", "1234567m23456p9s", "2345678s345678m", "2345678p234567s"}, "5m");
  table.state.dealer = 1;
  table.Turn(1);
  const std::vector<std::string>& calls = table.Calls();
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[0], "ShowWindMarkers()");
  EXPECT_EQ(calls[1], "RedrawSeat(1)");
  EXPECT_EQ(calls[2], "RedrawSeat(1)");
  // South's discard is the first tile of its row, named in South's voice.
  const TileCode discard = table.state.seats[1].discards[0];
  ASSERT_NE(discard, kNoTile);
  EXPECT_EQ(calls[3], Voice(TileVoice(1, discard)));
  EXPECT_GE(table.flow.decisionTally.decisions, 1);
}

TEST(TurnLoop, TheDrawAfterTheLastWallTileEndsTheHandAtTheSeatToDraw) {
  FlowTable table;
  table.Position({"19m19p19sESWNCFP", "2345678m234567p", "2345678s345678m", "2345678p234567s"}, "2m");
  table.state.wallCount = table.state.wallPos + 1;  // one tile left
  table.Turn(0);
  ASSERT_EQ(table.state.promptState, PromptState::DiscardPrompt);
  // Nobody can use the north wind: South is next and finds the wall empty.
  int north = -1;
  for (int slot = 0; slot < 14; ++slot)
    if (table.state.seats[0].hand[slot] == Tile("N")) north = slot;
  ASSERT_TRUE(ClickHandTile(table.flow, north));
  ASSERT_TRUE(table.lastHand.has_value());
  EXPECT_EQ(table.lastHand->reason, kExhaustiveDraw);
  EXPECT_EQ(table.lastHand->winner, 1);
  EXPECT_EQ(table.state.currentSeat, 1);
  EXPECT_EQ(table.state.handDeltas, SeatScores({0, 0, 0, 0}));
  EXPECT_EQ(table.state.promptState, PromptState::NoPrompt);
}

TEST(TurnLoop, AnEngineSeatKongsTheKindItWouldThrowAndDrawsAReplacement) {
  // West holds three east winds and draws the fourth: throwing an east
  // wind leaves it waiting on dots 1, so it konges instead, and the
  // replacement completes the hand.
  FlowTable table;
  table.Position({"2345678s345678p", "2345678m234567p", "EEE123m456m789m1p", "9m9p9s2345678sCFP"}, "E1p");
  table.Turn(2);
  EXPECT_EQ(table.Calls(), (std::vector<std::string>{"ShowWindMarkers()", "RedrawSeat(2)", Voice(KongVoice(2)),
                                                     "RedrawSeat(2)", "ShowHandResult(2)", "ShowScoreboard()",
                                                     Voice(WinVoice(2))}));
  const SeatRecord& west = table.state.seats[2];
  EXPECT_EQ(west.meldCount, 1);
  EXPECT_EQ(west.melds[0], (MeldRecord{31, 31, 31, 31}));
  EXPECT_EQ(table.lastHand->reason, kSelfDraw);
  EXPECT_EQ(table.state.wallPos, 54);
}

TEST(TurnLoop, ASeatTwoPlacesOnKongsADiscardItWouldThrowBackAfterAPung) {
  // North holds three dots 9; after a pung its best discard would be the
  // fourth (waiting on the south wind instead of on a tile nobody has left).
  FlowTable table;
  table.Position({"2345678m345678p", "1234567m23456p6s", "2345678m345678p", "999p123s456s789sS"}, "S", "9p");
  table.Discarded(1, Tile("9p"));
  ResolveDiscard(table.flow, 1);
  EXPECT_EQ(table.Calls(), (std::vector<std::string>{Voice(KongVoice(3)), "RedrawSeat(1)", "RedrawSeat(3)",
                                                     "ShowWindMarkers()", "RedrawSeat(3)", "ShowHandResult(3)",
                                                     "ShowScoreboard()", Voice(WinVoice(3))}));
  EXPECT_EQ(table.state.seats[1].discardCount, 0);
  EXPECT_EQ(table.state.seats[3].melds[0], (MeldRecord{9, 9, 9, 9}));
  EXPECT_EQ(table.lastHand->winner, 3);
  EXPECT_EQ(table.lastHand->reason, kSelfDraw);
}

TEST(TurnLoop, ADiscardFillingTheTwentySecondSlotEndsTheHandBeforeAnyWin) {
  FlowTable table;
  table.Position({"123m456m789m11p45s", kIdleSouth, "2345678s345678p", kIdleNorth});
  for (int i = 0; i < 21; ++i) table.Discarded(1, Tile("F"));  // the row's content does not matter
  table.Discarded(1, Tile("3s"));                               // would complete East's hand
  ResolveDiscard(table.flow, 1);
  EXPECT_EQ(table.lastHand->reason, kExhaustiveDraw);
  EXPECT_EQ(table.lastHand->winner, 1);
  EXPECT_FALSE(table.Called("ShowClaimButtons(win|pass)"));
  EXPECT_EQ(table.state.promptState, PromptState::NoPrompt);
}

// East waits on bamboo 3 or 6, and so does West.
class WinOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    table.Position({"123m456m789m11p45s", kIdleSouth, "123p456p789pEE12s", kIdleNorth});
  }
  FlowTable table;
};

TEST_F(WinOrder, OnSouthsDiscardWestWinsBeforeEastIsAsked) {
  table.Discarded(1, Tile("3s"));
  ResolveDiscard(table.flow, 1);
  EXPECT_FALSE(table.Called("ShowClaimButtons(win|pass)"));
  // Found while checking all seats for wins: the voice comes before the result.
  EXPECT_LT(table.IndexOf(Voice(WinVoice(2))), table.IndexOf("ShowHandResult(2)"));
  EXPECT_EQ(table.lastHand->winner, 2);
  EXPECT_EQ(table.lastHand->reason, 1);
  EXPECT_EQ(table.state.currentSeat, 2);
  EXPECT_EQ(table.state.handDeltas, SeatScores({0, -1, 1, 0}));
}

TEST_F(WinOrder, OnNorthsDiscardEastIsAskedFirstAndAPassLetsWestWin) {
  table.Discarded(3, Tile("3s"));
  ResolveDiscard(table.flow, 3);
  EXPECT_EQ(table.Calls(), std::vector<std::string>{"ShowClaimButtons(win|pass)"});
  EXPECT_EQ(table.state.promptState, PromptState::DiscardWinPrompt);
  EXPECT_EQ(table.state.pendingDiscarder, 3);

  ASSERT_TRUE(PassClaim(table.flow));
  EXPECT_EQ(table.lastHand->winner, 2);
  EXPECT_EQ(table.lastHand->reason, 3);
  EXPECT_EQ(table.state.pendingDiscarder, kNoSeat);
}

TEST_F(WinOrder, WithoutWinsOnDiscardsNobodyIsOfferedAWin) {
  table.state.rules.DiscardWinAllowed = 0;
  table.Discarded(3, Tile("3s"));
  ResolveDiscard(table.flow, 3);
  // East may still chow 3-4-5 of bamboo, but 胡 is not offered.
  EXPECT_EQ(table.Calls(), std::vector<std::string>{"ShowClaimButtons(chow|pass)"});
  EXPECT_TRUE(table.flow.handInPlay);
  EXPECT_EQ(table.state.chowOptions, kChowAbove);
}

TEST(Claims, APungTwoPlacesOnIsOfferedBeforeTheNextSeatMayChow) {
  // West throws dots 5: East (two places on) holds two, North (next) could
  // chow 4-5-6 and would, since that leaves it one tile from a win.
  FlowTable table;
  table.Position({"55p2345678m19sEC", kIdleSouth, "2345678s345678m", "46p123s456s789sEW"});
  table.Discarded(2, Tile("5p"));
  ResolveDiscard(table.flow, 2);
  EXPECT_EQ(table.Calls(), std::vector<std::string>{"ShowClaimButtons(pung|pass)"});
  EXPECT_EQ(table.state.promptState, PromptState::PungPrompt);
  EXPECT_EQ(table.state.pendingDiscarder, 2);

  // Passing lets North claim: it chows, then calls the chow after both seats
  // are redrawn, just before naming the tile it throws.
  table.view.Clear();
  ASSERT_TRUE(PassClaim(table.flow));
  const SeatRecord& north = table.state.seats[3];
  ASSERT_EQ(north.meldCount, 1);
  EXPECT_EQ(north.melds[0], (MeldRecord{4, 5, 6, 0}));
  EXPECT_EQ(table.state.seats[2].discardCount, 0);
  const TileCode thrown = north.discards[0];
  const std::vector<std::string> expected = {"HideClaimButtons()", "RedrawSeat(2)", "RedrawSeat(3)",
                                             Voice(ChowVoice(3)), Voice(TileVoice(3, thrown))};
  ASSERT_GE(table.Calls().size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(table.Calls().begin(), table.Calls().begin() + expected.size()), expected);
  EXPECT_TRUE(thrown == Tile("E") || thrown == Tile("W")) << thrown;
}

TEST(Claims, WithChowsOffTheNextSeatDrawsAtOnce) {
  FlowTable table;
  table.state.rules.ChowAllowed = 0;
  table.Position({"46p2345678m19sEC", kIdleSouth, "2345678s345678m", kIdleNorth});
  table.Discarded(3, Tile("5p"));
  const int wallPos = table.state.wallPos;
  ResolveDiscard(table.flow, 3);
  EXPECT_FALSE(table.Called("ShowClaimButtons(chow|pass)"));
  EXPECT_EQ(table.state.wallPos, wallPos + 1);
  EXPECT_EQ(table.state.chowOptions, 0);
}

TEST(Claims, TheUserAfterTheDiscarderHoldingThreeIsOfferedAKongAsWell) {
  FlowTable table;
  table.Position({"777p2345678m19sE", kIdleSouth, "2345678s345678m", kIdleNorth}, "", "7p");
  table.Discarded(3, Tile("7p"));
  ResolveDiscard(table.flow, 3);
  EXPECT_EQ(table.Calls(), std::vector<std::string>{"ShowClaimButtons(pung|kong|pass)"});
  EXPECT_EQ(table.state.promptState, PromptState::LeftDiscardPrompt);

  const int wallPos = table.state.wallPos;
  ASSERT_TRUE(ClaimKong(table.flow));
  const SeatRecord& east = table.state.seats[0];
  EXPECT_EQ(east.melds[0], (MeldRecord{7, 7, 7, 7}));
  EXPECT_EQ(table.state.seats[3].discardCount, 0);
  // The replacement comes from the wall front; East now holds 10 + 1.
  EXPECT_EQ(table.state.wallPos, wallPos + 1);
  EXPECT_EQ(east.hand[13], table.state.wallTiles[wallPos]);
  EXPECT_EQ(TileTotal(table.Hand(0)), 11);
}

}  // namespace
}  // namespace velmora
