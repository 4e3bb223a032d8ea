// What a hand is worth and who pays: the multiplier rules, the payment table
// with and without dealer doubling, and the end of a hand.
#include <gtest/gtest.h>

#include <numeric>

#include "game/hand_outcome.h"
#include "game/scoring.h"
#include "tests/game/flow_table.h"
#include "tests/temp_folder.h"

namespace velmora {
namespace {

using testing::FlowTable;
using testing::TempFolder;
using testing::Tile;
using testing::Tiles;

// One row of the multiplier table. Each meld is a string of its own, flush and allPungs switch
// those rules on with 1, and wild 0 means that no tile is wild.
struct MultiplierCase {
  const char* name;
  const char* concealed;  // the winner's tiles, the winning tile included
  std::vector<const char*> melds;
  int flush, allPungs;
  TileCode wild;
  int32_t expected;
};

class Scoring : public ::testing::Test {
 protected:
  // Seat `winner` holds `concealed` (at most 14 tiles) and the melds.
  void Hold(int winner, const std::string& concealed, const std::vector<const char*>& melds) {
    // Tests call Hold again and again on one table, so each case relies on the tiles and melds of
    // the one before being gone at this point.
    table.Position({"", "", "", ""});
    SeatRecord& seat = table.state.seats[winner];
    const std::vector<TileCode> tiles = Tiles(concealed);
    for (size_t i = 0; i < tiles.size(); ++i) seat.hand[i] = tiles[i];
    for (const char* meld : melds) {
      const std::vector<TileCode> codes = Tiles(meld);
      // Zeroed first, so a meld of three leaves its fourth entry 0 while a kong such as EEEE fills
      // it.
      MeldRecord record{};
      std::copy(codes.begin(), codes.end(), record.begin());
      table.Meld(winner, record);
    }
  }
  FlowTable table;
};

// The factors multiply: one suit alone, or honours alone, gives 8, one suit with honours 4, all
// pungs 2, and pungs in one suit 8 * 2 = 16. A single chow, even one hidden in 111123m, takes the
// pungs' factor away.
TEST_F(Scoring, MultiplierFollowsFlushAllPungsAndWildRules) {
  const MultiplierCase cases[] = {
      {"plain hand, rules on", "123m456p789s234m55s", {}, 1, 1, 0, 1},
      {"one suit alone", "123s456s789s234s55s", {}, 1, 0, 0, 8},
      {"one suit alone, flush rule off", "123s456s789s234s55s", {}, 0, 0, 0, 1},
      {"one suit with a pung of east", "123s456s789s55s", {"EEE"}, 1, 0, 0, 4},
      {"honours alone", "SSSWWWNNNCC", {"EEE"}, 1, 0, 0, 8},
      {"two suits", "123s456s789s234m55s", {}, 1, 0, 0, 1},
      {"red dragons held as wild mark no group", "123s456s789s234sCC", {}, 1, 0, kRedDragon, 8},
      {"red dragons without the wild rule are honours", "123s456s789s234sCC", {}, 1, 0, 0, 4},
      {"all pungs", "111m555p999sEEE22s", {}, 0, 1, 0, 2},
      {"all pungs in one suit", "111s555s999s333s22s", {}, 1, 1, 0, 16},
      {"all pungs with exposed pungs", "555p22s", {"111m", "999s", "EEEE"}, 0, 1, 0, 2},
      {"a chow among the melds", "111m555p999s22s", {"123s"}, 0, 1, 0, 1},
      {"a concealed four of a kind", "111123m555p99s", {"WWW"}, 0, 1, 0, 1},
      {"a single beside the pair", "111m555p999s22s3s4s5s", {}, 0, 1, 0, 1},
  };
  // All three rules are set for every row because the table is shared; a rule left out here would
  // carry over from the row before.
  for (const MultiplierCase& c : cases) {
    Hold(1, c.concealed, c.melds);
    table.state.rules.FlushRule = c.flush;
    table.state.rules.AllPungsRule = c.allPungs;
    table.state.rules.WildTile = c.wild;
    // No tile is passed as the discard, since the winning tile is already among the concealed ones
    // and would count twice.
    EXPECT_EQ(HandMultiplier(table.state, 1, kNoTile), c.expected) << c.name;
  }
}

TEST_F(Scoring, TheDiscardTakenCountsIntoTheHand) {
  // The discard completes the last pung: all pungs, and one suit with it.
  Hold(2, "111s555s999s22s33s", {});
  table.state.rules.FlushRule = 1;
  table.state.rules.AllPungsRule = 1;
  table.Discarded(1, Tile("3s"));
  // Thirteen tiles are held and 3s is the fourteenth, giving 8 * 2 = 16. The tile passed in is the
  // one counted, not the table's last discard: with 3m the same table gives 1, as both the suit
  // and the last pung are lost.
  EXPECT_EQ(HandMultiplier(table.state, 2, Tile("3s")), 16);
  // A discard of another suit spoils the flush.
  EXPECT_EQ(HandMultiplier(table.state, 2, Tile("3m")), 1);
}

// The reason is kSelfDraw or, for a win on a discard, the number of the seat that discarded.
struct PaymentCase {
  const char* name;
  int dealer, winner, reason, doubling;
  SeatScores expected;
};

// On a self-draw all three others pay, on a discard only its discarder. Doubling applies to a
// payment that the dealer makes or receives: when seat 1 draws its own win against dealer 0, the
// dealer pays 2 and the other two 1 each, so the winner gets 4.
TEST_F(Scoring, PaymentsFollowTheDealerAndTheDiscarder) {
  const PaymentCase cases[] = {
      {"dealer self-draw, doubling", 0, 0, kSelfDraw, 1, {6, -2, -2, -2}},
      {"dealer self-draw, no doubling", 0, 0, kSelfDraw, 0, {3, -1, -1, -1}},
      {"non-dealer self-draw, doubling", 0, 1, kSelfDraw, 1, {-2, 4, -1, -1}},
      {"non-dealer self-draw, no doubling", 2, 1, kSelfDraw, 0, {-1, 3, -1, -1}},
      {"on the dealer's discard, doubling", 0, 1, 0, 1, {-2, 2, 0, 0}},
      {"dealer wins on a discard, doubling", 3, 3, 1, 1, {0, -2, 0, 2}},
      {"dealer not involved", 3, 2, 1, 1, {0, -1, 1, 0}},
      {"on the dealer's discard, no doubling", 0, 1, 0, 0, {-1, 1, 0, 0}},
  };
  for (const PaymentCase& c : cases) {
    // The hand mixes three suits and has chows, so its multiplier is 1 and the expected numbers
    // show the payment rule alone. On a discard the winner holds 13 tiles and the 5s comes from
    // the discarder.
    Hold(c.winner, c.reason == kSelfDraw ? "123m456p789s234m55s" : "123m456p789s234m5s", {});
    if (c.reason != kSelfDraw) table.Discarded(c.reason, Tile("5s"));
    table.state.dealer = c.dealer;
    table.state.rules.DealerDoubleRule = c.doubling;
    // Set afresh for each row, because ScoreHand adds to the totals rather than replacing them: 10
    // with a delta of -2 becomes 8.
    table.state.matchTotals = {10, 20, 30, -60};
    ScoreHand(table.state, c.winner, c.reason);
    EXPECT_EQ(table.state.handDeltas, c.expected) << c.name;
    for (int seat = 0; seat < kSeatCount; ++seat)
      EXPECT_EQ(table.state.matchTotals[seat], SeatScores({10, 20, 30, -60})[seat] + c.expected[seat]) << c.name;
  }
}

// Goes through every dealer, winner and way of winning, with doubling off and on, using a hand
// that earns both the flush and the all-pungs factor.
TEST_F(Scoring, DeltasAlwaysSumToZero) {
  table.state.rules.FlushRule = 1;
  table.state.rules.AllPungsRule = 1;
  for (int dealer = 0; dealer < kSeatCount; ++dealer)
    for (int winner = 0; winner < kSeatCount; ++winner)
      for (int reason = 0; reason <= kSelfDraw; ++reason)
        for (int doubling = 0; doubling <= 1; ++doubling) {
          // A seat cannot win on its own discard, so this pairing is no real case.
          if (reason == winner) continue;
          Hold(winner, reason == kSelfDraw ? "111s555s999s333s22s" : "111s555s999s333s2s", {});
          if (reason != kSelfDraw) table.Discarded(reason, Tile("2s"));
          table.state.dealer = dealer;
          table.state.rules.DealerDoubleRule = doubling;
          ScoreHand(table.state, winner, reason);
          const SeatScores& d = table.state.handDeltas;
          EXPECT_EQ(std::accumulate(d.begin(), d.end(), 0), 0);
          // Four zeros would also sum to zero; this makes sure that something was paid.
          EXPECT_GT(d[winner], 0);
        }
}

TEST_F(Scoring, AnExhaustiveDrawPaysNothingAndReportsTheHand) {
  table.Position({"", "", "", ""});
  table.EmptyWallAt(1);
  table.state.handNumber = 3;
  table.state.dealer = 2;
  table.state.matchTotals = {4, -4, 1, -1};
  // Stale values on purpose: the zeros expected below can only come from EndHand clearing them.
  table.state.handDeltas = {9, 9, 9, 9};
  int reported = 0;
  table.flow.onHandEnd = [&](const HandRecordingResult&) { ++reported; };
  EndHand(table.flow, 1, kExhaustiveDraw);
  EXPECT_EQ(reported, 1);
  ASSERT_TRUE(table.lastHand.has_value());
  EXPECT_EQ(table.lastHand->reason, kExhaustiveDraw);
  // Nobody wins a draw; the field carries the seat that was handed to EndHand.
  EXPECT_EQ(table.lastHand->winner, 1);
  EXPECT_EQ(table.lastHand->handNumber, 3);
  EXPECT_EQ(table.lastHand->dealer, 2);
  EXPECT_EQ(table.state.handDeltas, SeatScores({0, 0, 0, 0}));
  EXPECT_EQ(table.state.matchTotals, SeatScores({4, -4, 1, -1}));
  EXPECT_FALSE(table.flow.handInPlay);
  // The whole log is compared, so the result has to come before the scoreboard and no further call
  // may be made.
  EXPECT_EQ(table.Calls(), (std::vector<std::string>{"ShowHandResult(5)", "ShowScoreboard()"}));
  // A draw counts as a hand played but not as one won.
  EXPECT_EQ(table.state.statistics.handsPlayed, 1);
  EXPECT_EQ(table.state.statistics.handsWon, 0);
}

// The eighth hand ends the match by the rules: a statistics file that took
// the hand or failed to has no say in it, and no other hand ends one.
TEST(EndOfMatch, FollowsTheEighthHandWhateverTheStatisticsFileDid) {
  TempFolder folder;
  // The written flag is what the statistics file is expected to report, matchEnds whether EndMatch
  // follows; the rows pair them so that neither can be derived from the other.
  struct Case {
    int32_t handNumber;
    std::string statisticsPath;
    bool written;
    bool matchEnds;
  };
  // A file new at the eighth hand has gone missing in the middle of the match.
  const std::vector<Case> cases = {
      {8, folder.File("train.ini"), false, true},
      {8, folder.File("missing-folder/train.ini"), false, true},
      {8, "", false, true},
      {7, folder.File("missing-folder/train.ini"), false, false},
      {1, folder.File("other.ini"), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.handNumber) + " " + c.statisticsPath);
    FlowTable table(7, nullptr, c.statisticsPath);
    std::vector<GameEventKind> kinds;
    // Subscribed before the position is set up, so an event from the setup would show in the list
    // too.
    table.flow.events.Subscribe([&kinds](const GameEvent& event) { kinds.push_back(event.kind); });
    table.Position({"", "", "", ""});
    table.state.handNumber = c.handNumber;
    table.EmptyWallAt(1);
    EndHand(table.flow, 1, kExhaustiveDraw);
    ASSERT_TRUE(table.flow.lastHand.has_value());
    EXPECT_EQ(table.flow.lastHand->written, c.written) << table.flow.lastHand->message;
    // Order matters: the draw is announced first, then the end of the hand, and the end of the
    // match last.
    std::vector<GameEventKind> expected = {GameEventKind::ExhaustiveDraw, GameEventKind::EndHand};
    if (c.matchEnds) expected.push_back(GameEventKind::EndMatch);
    EXPECT_EQ(kinds, expected);
  }
}

}  // namespace
}  // namespace velmora
