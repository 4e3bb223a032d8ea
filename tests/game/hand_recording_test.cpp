#include <gtest/gtest.h>

#include <filesystem>

#include "game/hand_outcome.h"
#include "game/hand_recording.h"
#include "game/rule_word.h"
#include "game/statistics_file.h"
#include "tests/game/temp_folder.h"

namespace velmora {
namespace {

using testing::LittleEndianBytes;
using testing::ReadBytes;
using testing::TempFolder;

// Plays the bookkeeping of one hand: Start's advance, the scored deltas, and
// the recording the end of the hand does.
class HandRecording : public ::testing::Test {
 protected:
  HandRecordingResult PlayHand(const SeatScores& deltas, int32_t winner, int32_t reason) {
    const HandStart next = NextHandStart(state);
    state.handNumber = next.handNumber;
    state.dealer = next.dealer;
    state.matchTotals = next.totals;
    state.handDeltas = deltas;
    for (int seat = 0; seat < kSeatCount; ++seat) state.matchTotals[seat] += deltas[seat];
    return RecordHandResult(state, winner, reason, path);
  }

  TempFolder folder;
  std::string path = folder.File(kStatisticsFileName);
  GameState state;
};

TEST_F(HandRecording, AFullMatchWritesOneRecordByteForByte) {
  state.rules.FlushRule = 1;
  state.rules.WildTile = kWhiteDragon;  // RuleWord 0x1C0 | flush 0x20 | wild code 2
  PlayHand({6, -2, -2, -2}, 0, kSelfDraw);
  EXPECT_EQ(std::filesystem::file_size(path), 20u);
  PlayHand({-1, 1, 0, 0}, 1, 0);
  PlayHand({0, 0, 0, 0}, 2, kExhaustiveDraw);
  PlayHand({-2, -1, -1, 4}, 3, kSelfDraw);
  PlayHand({0, 0, 0, 0}, 0, kExhaustiveDraw);  // a draw stopped at East: no win
  PlayHand({-2, 2, 0, 0}, 1, 0);
  EXPECT_FALSE(PlayHand({0, -1, 1, 0}, 2, 1).matchFinished);
  HandRecordingResult last = PlayHand({2, 0, 0, -2}, 0, 3);
  EXPECT_TRUE(last.written);
  EXPECT_TRUE(last.matchFinished);

  // Totals East 3, South -1, West -2, North 0.
  const std::vector<uint8_t> expected = LittleEndianBytes({
      0x1E2,                                                                      //
      6, -2, -2, -2, -1, 1, 0, 0, 0, 0, 0, 0, -2, -1, -1, 4,                      //
      0, 0, 0, 0, -2, 2, 0, 0, 0, -1, 1, 0, 2, 0, 0, -2,                          //
      1000, 3000, 4000, 2000,                                                     //
  });
  EXPECT_EQ(ReadBytes(path), expected);
  EXPECT_EQ(state.statistics, (PlayerStatistics{1000, 2, 8, 1000}));

  // Read back at the next start: the same statistics and the match's rules.
  GameState restarted;
  LoadStatisticsAtStartup(restarted, path);
  EXPECT_EQ(restarted.statistics, state.statistics);
  EXPECT_EQ(restarted.rules, state.rules);
  EXPECT_TRUE(NextStartBeginsMatch(restarted));
}

TEST_F(HandRecording, ARestartMidMatchContinuesTheSameRecord) {
  PlayHand({6, -2, -2, -2}, 0, kSelfDraw);
  PlayHand({-1, 1, 0, 0}, 1, 0);
  PlayHand({0, 2, -2, 0}, 1, 2);

  GameState restarted;
  LoadStatisticsAtStartup(restarted, path);
  EXPECT_EQ(restarted.handNumber, 3);
  EXPECT_EQ(restarted.dealer, kWestSeat);
  EXPECT_EQ(restarted.matchTotals, (SeatScores{5, 1, -4, -2}));
  EXPECT_EQ(restarted.statistics, (PlayerStatistics{0, 1, 3}));

  state = restarted;
  PlayHand({-1, 0, 0, 1}, 3, 0);
  EXPECT_EQ(state.dealer, kNorthSeat);
  EXPECT_EQ(std::filesystem::file_size(path), 68u);
  GameState again;
  LoadStatisticsAtStartup(again, path);
  EXPECT_EQ(again.handNumber, 4);
  EXPECT_EQ(again.matchTotals, (SeatScores{4, 1, -4, -1}));
}

TEST_F(HandRecording, TheRunningAverageTakesEachMatchIntoItsMean) {
  state.statistics = {1000, 3, 8, 1000};  // one finished match, placed first
  for (int hand = 1; hand < 8; ++hand) PlayHand({0, 0, 0, 0}, 0, kExhaustiveDraw);
  PlayHand({-1, 0, 1, 0}, 2, 0);  // East last alone: 4000
  EXPECT_EQ(state.statistics, (PlayerStatistics{2500, 3, 16, 5000}));
}

// The running average is the placement sum over the matches, as reading the
// file computes it: a mean of truncated means would drift (1000, 2000, 1000,
// 2000 gave 1499 while playing against 1500 read back), and the title could
// change just by restarting.
TEST_F(HandRecording, TheAverageWhilePlayingIsTheAverageReadBack) {
  for (bool eastFirst : {true, false, true, false}) {
    for (int hand = 1; hand < 7; ++hand) PlayHand({0, 0, 0, 0}, 0, kExhaustiveDraw);
    if (eastFirst) {  // East 1000, the others 3000
      PlayHand({0, 0, 0, 0}, 0, kExhaustiveDraw);
      PlayHand({3, -1, -1, -1}, 0, kSelfDraw);
    } else {  // South 1000, East 2000 (totals 0, 3, -1, -2)
      PlayHand({0, 2, -1, -1}, 1, kSelfDraw);
      PlayHand({0, 1, 0, -1}, 1, 3);
    }
  }
  EXPECT_EQ(state.statistics.averagePlacement, 1500);
  GameState restarted;
  LoadStatisticsAtStartup(restarted, path);
  EXPECT_EQ(restarted.statistics, state.statistics);
}

// One failed append (a disk full for a moment, a file briefly locked) must
// not refuse every later hand: the hand waits, in order, and goes out with
// the next append that succeeds, one write per hand.
TEST_F(HandRecording, HandsThatCouldNotBeWrittenWaitForTheNextAppend) {
  EXPECT_TRUE(PlayHand({6, -2, -2, -2}, 0, kSelfDraw).written);
  // The file is out of reach for a moment: a folder stands in its place.
  const std::string aside = path + ".aside";
  std::filesystem::rename(path, aside);
  std::filesystem::create_directory(path);
  HandRecordingResult second = PlayHand({-1, 1, 0, 0}, 1, 0);
  EXPECT_FALSE(second.written);
  EXPECT_EQ(second.waitingHands, 1);
  EXPECT_FALSE(second.message.empty());
  HandRecordingResult third = PlayHand({0, 2, -2, 0}, 1, 2);
  EXPECT_FALSE(third.written);
  EXPECT_EQ(third.waitingHands, 2);
  EXPECT_NE(third.message.find("2 hands wait"), std::string::npos) << third.message;
  EXPECT_EQ(state.unrecordedHands.size(), 2u);

  std::filesystem::remove(path);
  std::filesystem::rename(aside, path);
  HandRecordingResult fourth = PlayHand({-1, 0, 0, 1}, 3, 0);
  EXPECT_TRUE(fourth.written);
  EXPECT_EQ(fourth.waitingHands, 0);
  EXPECT_TRUE(state.unrecordedHands.empty());
  EXPECT_EQ(ReadBytes(path), LittleEndianBytes({PackRuleWord(kDefaultRuleSettings), 6, -2, -2, -2,  //
                                                 -1, 1, 0, 0, 0, 2, -2, 0, -1, 0, 0, 1}));
  GameState restarted;
  LoadStatisticsAtStartup(restarted, path);
  EXPECT_EQ(restarted.handNumber, 4);
  EXPECT_EQ(restarted.statistics, state.statistics);
}

TEST_F(HandRecording, StatisticsMoveOnWhenTheFileCannotBeWritten) {
  path = folder.File("no such folder/train.ini");
  for (int hand = 1; hand <= 8; ++hand) {
    HandRecordingResult result = PlayHand({3, -1, -1, -1}, 0, kSelfDraw);
    EXPECT_FALSE(result.written) << hand;
    EXPECT_NE(result.message.find("train.ini"), std::string::npos) << result.message;
    EXPECT_EQ(result.matchFinished, hand == 8);
  }
  EXPECT_EQ(state.statistics, (PlayerStatistics{1000, 8, 8, 1000}));
}

TEST_F(HandRecording, AHandCutShortByATornTailIsWrittenWhereItBelongs) {
  PlayHand({6, -2, -2, -2}, 0, kSelfDraw);
  PlayHand({-1, 1, 0, 0}, 1, 0);
  // A crash in the middle of writing hand 3.
  std::vector<uint8_t> bytes = ReadBytes(path);
  const std::vector<uint8_t> whole = bytes;
  bytes.insert(bytes.end(), {0, 0, 0});
  testing::WriteBytes(path, bytes);

  GameState restarted;
  StatisticsReadResult read = LoadStatisticsAtStartup(restarted, path);
  EXPECT_TRUE(read.repaired);
  EXPECT_EQ(restarted.handNumber, 2);
  state = restarted;
  EXPECT_TRUE(PlayHand({0, 0, 2, -2}, 2, 3).written);

  std::vector<uint8_t> expected = whole;
  const std::vector<uint8_t> hand3 = LittleEndianBytes({0, 0, 2, -2});
  expected.insert(expected.end(), hand3.begin(), hand3.end());
  EXPECT_EQ(ReadBytes(path), expected);
}

}  // namespace
}  // namespace velmora
