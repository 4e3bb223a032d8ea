// The user's commands against the question the turn loop left open.
#include <gtest/gtest.h>

#include "game/claim_resolution.h"
#include "game/hand_outcome.h"
#include "players/suggestion.h"
#include "game/turn_loop.h"
#include "game/user_commands.h"
#include "tests/game/flow_table.h"

namespace velmora {
namespace {

using testing::FlowTable;
using testing::Tile;

// Thirteen tiles without a dot or a bamboo, so a seat holding them has no use for the dots and
// bamboos that the tests discard, and the question reaches East undisturbed.
const std::string kIdle = "2345678mSSWWNN";

// Scans all fourteen slots, the drawn tile's slot 13 included, and returns the lowest match when
// the tile is held twice. A tile not in the hand gives -1, so callers ask for tiles that the
// laid-out hand contains.
int SlotOf(const GameState& state, TileCode tile) {
  for (int slot = 0; slot < 14; ++slot)
    if (state.seats[kUserSeat].hand[slot] == tile) return slot;
  return -1;
}

// North throws dots 5 while East holds dots 3, 4, 6 and 7: all three chows.
class ChowOnNorthsFive : public ::testing::Test {
 protected:
  // Leaves East with an open question and an empty call log, so that a test sees just the calls
  // its own command causes. Dots 3 and 4 give the run below the discard, 4 and 6 the run around
  // it, 6 and 7 the run above it.
  void SetUp() override {
    table.Position({"3467p2345678m19s", kIdle, "2345678s345678m", kIdle});
    table.Discarded(3, Tile("5p"));
    ResolveDiscard(table.flow, 3);
    ASSERT_EQ(table.state.promptState, PromptState::LeftDiscardPrompt);
    ASSERT_EQ(table.state.chowOptions, kChowBelow | kChowAround | kChowAbove);
    ASSERT_EQ(table.Calls(), std::vector<std::string>{"ShowClaimButtons(chow|pass)"});
    table.view.Clear();
  }
  // Checks the table after a chow: two of East's thirteen tiles moved into the meld with the
  // discard, which leaves 11. The fourth figure of a meld of three is 0. A failed ASSERT here
  // returns from this helper alone, and the calling test goes on.
  void ExpectChow(const MeldRecord& meld) {
    const SeatRecord& east = table.state.seats[0];
    ASSERT_EQ(east.meldCount, 1);
    EXPECT_EQ(east.melds[0], meld);
    EXPECT_EQ(table.state.seats[3].discardCount, 0);
    // Eleven concealed tiles and a discard due; nothing was drawn.
    EXPECT_EQ(TileTotal(table.Hand(0)), 11);
    // The deal used positions 0 to 51, so 52 means that the claimed tile stood in for a draw.
    EXPECT_EQ(table.state.wallPos, 52);
    EXPECT_EQ(table.state.promptState, PromptState::DiscardPrompt);
    EXPECT_TRUE(table.Called("HideClaimButtons()"));
    // The claiming user's seat is redrawn before the discarder's.
    EXPECT_LT(table.IndexOf("RedrawSeat(0)"), table.IndexOf("RedrawSeat(3)"));
  }
  FlowTable table;
};

// With 3-4-5, 4-5-6 and 5-6-7 all possible, the button asks nothing further and settles on 3-4-5.
TEST_F(ChowOnNorthsFive, TheChowButtonTakesTheLowestRun) {
  ASSERT_TRUE(ClaimChow(table.flow));
  ExpectChow({3, 4, 5, 0});
}

// While a chow is on offer, a click on a hand tile chooses a run instead of discarding. The tile
// that counts is the lowest one East holds of the run: dots 6 picks 5-6-7, because the 5 is the
// discard itself.
TEST_F(ChowOnNorthsFive, AHandTilePicksTheRunItStarts) {
  const struct {
    const char* clicked;
    MeldRecord meld;
  } cases[] = {{"3p", {3, 4, 5, 0}}, {"4p", {4, 5, 6, 0}}, {"6p", {5, 6, 7, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clicked);
    // A successful click uses up the question and changes the hand, so the position is laid out
    // afresh for the next case.
    SetUp();
    ASSERT_TRUE(ClickHandTile(table.flow, SlotOf(table.state, Tile(c.clicked))));
    ExpectChow(c.meld);
  }
}

// Dots 7 belongs to 5-6-7 but is not the lowest held tile of that run, so it picks nothing. The
// other two tiles are in no run with dots 5.
TEST_F(ChowOnNorthsFive, OtherTilesLeaveTheQuestionOpen) {
  for (const char* clicked : {"7p", "2m", "9s"}) {
    EXPECT_FALSE(ClickHandTile(table.flow, SlotOf(table.state, Tile(clicked)))) << clicked;
    EXPECT_EQ(table.state.promptState, PromptState::LeftDiscardPrompt);
    EXPECT_EQ(table.state.seats[0].meldCount, 0);
  }
  // Commands whose button is not on offer do nothing either.
  EXPECT_FALSE(ClaimPung(table.flow));
  EXPECT_FALSE(ClaimKong(table.flow));
  EXPECT_FALSE(ClaimWin(table.flow));
  EXPECT_EQ(table.state.promptState, PromptState::LeftDiscardPrompt);
  // One reset for each of the three refused clicks; the three refused button commands add nothing
  // to the log.
  EXPECT_EQ(table.Calls(), (std::vector<std::string>{"ResetSuggestionLine()", "ResetSuggestionLine()",
                                                     "ResetSuggestionLine()"}));
}

// The drawn bamboo 6 completes 4-5-6 beside three runs of characters and the pair of dots 1.
// Passing turns down the win but not the turn: East has drawn, so it still owes a discard.
TEST(UserCommands, APassOnASelfDrawnWinKeepsFourteenTilesAndAsksForADiscard) {
  FlowTable table;
  table.Position({"123m456m789m11p45s", kIdle, "2345678s345678p", kIdle}, "6s");
  table.Turn(0);
  EXPECT_EQ(table.state.promptState, PromptState::OwnDrawPrompt);
  EXPECT_TRUE(table.Called("ShowClaimButtons(win|pass)"));
  ASSERT_TRUE(PassClaim(table.flow));
  EXPECT_EQ(table.state.promptState, PromptState::DiscardPrompt);
  EXPECT_EQ(TileTotal(table.Hand(0)), 14);
  EXPECT_TRUE(table.flow.handInPlay);
  // The win is gone with the pass.
  EXPECT_FALSE(ClaimWin(table.flow));
}

TEST(UserCommands, AWinOnASelfDrawEndsTheHand) {
  FlowTable table;
  table.Position({"123m456m789m11p45s", kIdle, "2345678s345678p", kIdle}, "6s");
  table.state.dealer = 0;
  table.Turn(0);
  ASSERT_TRUE(ClaimWin(table.flow));
  EXPECT_EQ(table.lastHand->reason, kSelfDraw);
  // With East as dealer the three others pay 2 each, 3 x 2 = 6, and the four figures sum to zero.
  EXPECT_EQ(table.state.handDeltas, SeatScores({6, -2, -2, -2}));
  EXPECT_EQ(table.state.statistics.handsWon, 1);
  EXPECT_EQ(table.state.promptState, PromptState::NoPrompt);
  // Nothing acts once the hand is over.
  EXPECT_FALSE(PassClaim(table.flow));
  EXPECT_FALSE(ClickHandTile(table.flow, 0));
}

// Bamboo 3 both completes East's hand and makes the chow 3-4-5, and North sits just before East.
// The win is asked about alone first; after a pass the second question repeats it beside the chow.
TEST(UserCommands, APassOnAWinOnNorthsDiscardOffersItAgainWithTheChow) {
  FlowTable table;
  table.Position({"123m456m789m11p45s", kIdle, "2345678s345678p", kIdle});
  table.Discarded(3, Tile("3s"));
  ResolveDiscard(table.flow, 3);
  ASSERT_EQ(table.state.promptState, PromptState::DiscardWinPrompt);
  table.view.Clear();
  ASSERT_TRUE(PassClaim(table.flow));
  EXPECT_EQ(table.Calls(), (std::vector<std::string>{"HideClaimButtons()", "ShowClaimButtons(chow|win|pass)"}));
  EXPECT_EQ(table.state.promptState, PromptState::LeftDiscardPrompt);
  EXPECT_EQ(table.state.pendingDiscarder, kNoSeat);

  ASSERT_TRUE(ClaimWin(table.flow));
  EXPECT_EQ(table.lastHand->winner, 0);
  // For a win on a discard the reason is the discarder's seat number. It is still 3 here although
  // pendingDiscarder was already cleared by the pass.
  EXPECT_EQ(table.lastHand->reason, 3);
  EXPECT_EQ(table.state.currentSeat, 0);
}

TEST(UserCommands, AKongOnTheOwnDrawOfAnExposedPungsFourthTileAddsToThePung) {
  FlowTable table;
  // West's bamboos skip the 7: three copies lie in East's meld and the fourth is the tile to be
  // drawn, so a 7 here would be a fifth copy.
  table.Position({"123m456m789m1p", kIdle, "2345689s345678p", kIdle}, "7s", "777s");
  table.Meld(0, {17, 17, 17, 0});
  table.Turn(0);
  ASSERT_EQ(table.state.promptState, PromptState::OwnDrawPrompt);
  EXPECT_EQ(table.state.kongCandidate, 17);
  EXPECT_TRUE(table.Called("ShowClaimButtons(kong|pass)"));

  ASSERT_TRUE(ClaimKong(table.flow));
  const SeatRecord& east = table.state.seats[0];
  // The count stays at 1 because the pung's empty fourth figure is filled in place; a second
  // record would count the same tiles twice.
  EXPECT_EQ(east.meldCount, 1);
  EXPECT_EQ(east.melds[0], (MeldRecord{17, 17, 17, 17}));
  // The replacement is the next wall tile; the hand is 10 + 1 again.
  EXPECT_EQ(table.state.wallPos, 54);
  EXPECT_EQ(east.hand[13], table.state.wallTiles[53]);
  EXPECT_EQ(TileTotal(table.Hand(0)), 11);
}

TEST(UserCommands, FourConcealedMakeANewKongRecord) {
  FlowTable table;
  // The four characters 1 are in the hand before the draw, and the draw is dots 9, so the kong has
  // to be found in the whole hand and not just from the drawn tile.
  table.Position({"1111m456m789m1p23s", kIdle, "2345678s345678p", kIdle}, "9p");
  table.Turn(0);
  ASSERT_EQ(table.state.kongCandidate, 21);
  ASSERT_TRUE(ClaimKong(table.flow));
  EXPECT_EQ(table.state.seats[0].melds[0], (MeldRecord{21, 21, 21, 21}));
  EXPECT_EQ(CopiesInHand(table.state, 0, 21), 0);
  // Fourteen tiles less the four of the kong, plus one replacement: 11.
  EXPECT_EQ(TileTotal(table.Hand(0)), 11);
}

// East sits two places after West, so it may pung but not chow, and North's turn is skipped when
// it does. Two tiles leave the hand of thirteen, and no tile is drawn.
TEST(UserCommands, APungOnWestsDiscardTakesTheTileAndAsksForADiscard) {
  FlowTable table;
  table.Position({"55p2345678m19sEC", kIdle, "2345678s345678m", kIdle});
  table.Discarded(2, Tile("5p"));
  ResolveDiscard(table.flow, 2);
  ASSERT_EQ(table.state.promptState, PromptState::PungPrompt);
  EXPECT_FALSE(ClaimKong(table.flow));  // only two held: no kong on offer
  ASSERT_TRUE(ClaimPung(table.flow));
  EXPECT_EQ(table.state.seats[0].melds[0], (MeldRecord{5, 5, 5, 0}));
  EXPECT_EQ(table.state.seats[2].discardCount, 0);
  EXPECT_EQ(table.state.pendingDiscarder, kNoSeat);
  EXPECT_EQ(table.state.promptState, PromptState::DiscardPrompt);
  EXPECT_EQ(TileTotal(table.Hand(0)), 11);
}

TEST(UserCommands, NothingActsWhileTheEngineSeatsPlay) {
  // Every command is tried whenever the table is redrawn, as a window
  // dispatching waiting clicks would; none may act unless asked for.
  FlowTable table;
  table.Position({"55p2345678m19sEC", kIdle, "2345678s345678m", "46p123s456s789sEW"});
  int tried = 0, accepted = 0;
  // The hook runs inside the redraw, while the turn loop is still at work. Each command that acts
  // adds 1 to the sum, so a single accepted one shows in the total.
  table.view.SetRedrawHook([&](int) {
    ++tried;
    accepted += ClaimChow(table.flow) + ClaimPung(table.flow) + ClaimKong(table.flow) + ClaimWin(table.flow) +
                PassClaim(table.flow) + (SuggestDiscard(table.flow, table.evaluator) != kNoTile);
    for (int slot = 0; slot < 14; ++slot) accepted += ClickHandTile(table.flow, slot);
  });
  table.Discarded(2, Tile("5p"));
  ResolveDiscard(table.flow, 2);
  ASSERT_EQ(table.state.promptState, PromptState::PungPrompt);
  ASSERT_TRUE(ClaimPung(table.flow));  // redraws West and East with no question open
  EXPECT_EQ(table.state.promptState, PromptState::DiscardPrompt);
  EXPECT_EQ(TileTotal(table.Hand(0)), 11);
  // The discard sets the engine seats going until East is asked again.
  ASSERT_TRUE(ClickHandTile(table.flow, SlotOf(table.state, Tile("C"))));
  // Guards the next check: had the hook not run, zero accepted commands would prove nothing.
  EXPECT_GE(tried, 4);
  EXPECT_EQ(accepted, 0);
  // Play must come to rest with the hand over or a question open, since otherwise the user would
  // have no command left to move it on.
  EXPECT_TRUE(!table.flow.handInPlay || table.state.promptState != PromptState::NoPrompt);
}

}  // namespace
}  // namespace velmora
