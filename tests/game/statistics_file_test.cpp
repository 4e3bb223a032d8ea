/*
 * Tests the statistics file from the outside: bytes are written to a temporary folder, loaded, and
 * both the resulting game state and the bytes left on disk are compared. The file holds only match
 * records; the hand counts, average placement, open match and rules are all worked out from them
 * on loading. Reading keeps the longest run of valid whole records. In repair mode the rest is cut
 * off after the damaged file has been copied aside, while LeaveFile reports the damage and writes
 * nothing. Appending is refused when the file does not end where the new hand has to start.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <filesystem>

#include "game/match_record.h"
#include "game/statistics_file.h"
#include "tests/game/temp_folder.h"

namespace velmora {
namespace {

using testing::LittleEndianBytes;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Placements a match can end in with East at eastPlacement: they sum to
// 10,000 like every real match.
std::vector<int32_t> PlacementsWithEast(int32_t eastPlacement) {
  // Ties appear as shared means: at 2500 East and South share places 2 and 3, at 3500 places 3 and
  // 4.
  switch (eastPlacement) {
    case 1000: return {1000, 2000, 3000, 4000};
    case 2000: return {2000, 1000, 3000, 4000};
    case 2500: return {2500, 2500, 1000, 4000};
    case 3500: return {3500, 3500, 1000, 2000};
    default: return {eastPlacement, 0, 0, 0};  // not a real match
  }
}

// One finished match: rules, eight hands, placements. East wins hands 1 and 5.
std::vector<int32_t> FinishedMatch(int32_t ruleWord, int32_t eastPlacement) {
  // The result has 1 + 8 × 4 + 4 = 37 integers, which is 148 bytes.
  std::vector<int32_t> values = {ruleWord};
  for (int hand = 1; hand <= 8; ++hand) {
    if (hand == 1 || hand == 5)
      values.insert(values.end(), {6, -2, -2, -2});
    else if (hand == 3)
      values.insert(values.end(), {0, 0, 0, 0});  // a draw
    else
      values.insert(values.end(), {-1, 1, 0, 0});
  }
  // Not worked out from the hands: the deltas above always total 7, 1, -4, -4, whatever placement
  // is asked for. The loader has to take the stored placements as they are; a cross-check against
  // the deltas would reject these matches.
  const std::vector<int32_t> placements = PlacementsWithEast(eastPlacement);
  values.insert(values.end(), placements.begin(), placements.end());
  return values;
}

// Joins records into one file image. The left side is taken by value, so a match used in several
// cases stays unchanged.
std::vector<int32_t> operator+(std::vector<int32_t> a, const std::vector<int32_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class StatisticsFile : public ::testing::Test {
 protected:
  // Must stay declared before path, whose initializer uses it: members are initialized in the
  // order of declaration.
  TempFolder folder;
  std::string path = folder.File(kStatisticsFileName);
};

TEST_F(StatisticsFile, NoFileMeansDefaultsAndNoMatch) {
  GameState state;
  state.rules.FlushRule = 1;  // whatever was there is replaced
  state.dealer = 3;
  state.matchTotals = {1, 2, 3, -6};
  StatisticsReadResult read = LoadStatisticsAtStartup(state, path);
  EXPECT_FALSE(read.found);
  // A missing file is the normal first start, so it is not reported as a problem.
  EXPECT_TRUE(read.message.empty());
  EXPECT_EQ(state.rules, kDefaultRuleSettings);
  EXPECT_EQ(state.handNumber, 8);
  EXPECT_EQ(state.dealer, 0);
  EXPECT_EQ(state.matchTotals, SeatScores{});
  EXPECT_EQ(state.statistics, PlayerStatistics{});
  EXPECT_FALSE(std::filesystem::exists(path));  // reading creates nothing
}

TEST_F(StatisticsFile, AnEmptyFileTurnsEverySwitchOn) {
  WriteBytes(path, {});
  GameState state;
  StatisticsReadResult read = LoadStatisticsAtStartup(state, path);
  EXPECT_TRUE(read.found);
  EXPECT_TRUE(read.message.empty());
  // An empty file differs from a missing one: it is found, and its rules are 0x1F0 with flush and
  // all pungs on, where the defaults are 0x1C0.
  EXPECT_EQ(state.rules, UnpackRuleWord(0x1F0));
  EXPECT_EQ(state.rules.FlushRule, 1);
  EXPECT_EQ(state.handNumber, 8);
}

TEST_F(StatisticsFile, StatisticsAreDerivedFromTheRecords) {
  // Two finished matches (placements 1000 and 2500), then three hands of a
  // third match played without the chow rule and with the red dragon wild.
  const int32_t unfinishedRules = 0x0F0 | 1;
  WriteBytes(path, LittleEndianBytes(FinishedMatch(0x1F0, 1000) + FinishedMatch(0x1C0, 2500) +
                                     std::vector<int32_t>{unfinishedRules, 3, -1, -1, -1,  //
                                                          -2, 2, 0, 0,                     //
                                                          0, 0, 0, 0}));
  GameState state;
  StatisticsReadResult read = LoadStatisticsAtStartup(state, path);
  EXPECT_TRUE(read.found);
  EXPECT_FALSE(read.tornTail);
  // 8 + 8 + 3 hands; the open match counts here, but not in the average placement, which is (1000
  // + 2500) / 2 = 1750.
  EXPECT_EQ(state.statistics.handsPlayed, 19);
  EXPECT_EQ(state.statistics.handsWon, 5);  // 2 + 2 + the first hand of the third match
  EXPECT_EQ(state.statistics.averagePlacement, 1750);
  EXPECT_EQ(state.handNumber, 3);
  EXPECT_EQ(state.dealer, kWestSeat);
  // Only the three hands of the open match add up: East has 3 - 2 + 0 = 1. The dealer is the one
  // of hand 3, seat 2, and moves on at the next start.
  EXPECT_EQ(state.matchTotals, (SeatScores{1, 1, -1, -1}));
  // The last rule word in the file wins. 0x0F1 has bit 8 clear, so no chow, and wild code 1, the
  // red dragon.
  EXPECT_EQ(state.rules, UnpackRuleWord(unfinishedRules));
  EXPECT_EQ(state.rules.ChowAllowed, 0);
  EXPECT_EQ(state.rules.WildTile, kRedDragon);
  EXPECT_FALSE(NextStartBeginsMatch(state));
}

TEST_F(StatisticsFile, AFinishedMatchLeavesNoMatchOpenAndKeepsItsRules) {
  const int32_t rules = PackRuleWord(RuleSettings{kMissingHonors, kWhiteDragon, 1, 0, 1, 0, 1});
  WriteBytes(path, LittleEndianBytes(FinishedMatch(rules, 3500)));
  GameState state;
  LoadStatisticsAtStartup(state, path);
  EXPECT_EQ(state.statistics, (PlayerStatistics{3500, 2, 8, 3500}));
  EXPECT_EQ(state.handNumber, 8);
  EXPECT_EQ(state.dealer, 0);
  // The deltas in the file total 7, 1, -4, -4, but a closed match leaves nothing to carry on; only
  // its rules stay.
  EXPECT_EQ(state.matchTotals, SeatScores{});
  EXPECT_EQ(state.rules, (RuleSettings{kMissingHonors, kWhiteDragon, 1, 0, 1, 0, 1}));
  EXPECT_TRUE(NextStartBeginsMatch(state));
}

TEST_F(StatisticsFile, ATornTailIsCutOffAndTheDamagedFileKept) {
  struct Case {
    const char* name;
    std::vector<int32_t> whole;  // what survives
    std::vector<uint8_t> torn;   // the partial write after it
    int32_t handNumber;
  };
  const std::vector<int32_t> match = FinishedMatch(0x1F0, 2000);
  // A rule word and three hands, 52 bytes, which is a valid end within a match.
  const std::vector<int32_t> threeHands = {0x1F0, 1, -1, 0, 0, 2, 0, -2, 0, -1, 0, 0, 1};
  const Case cases[] = {
      {"half an integer after a match", match, {0xF0, 0x01}, 8},
      {"a RuleWord without its hand", match, LittleEndianBytes({0x1F0}), 8},
      {"part of hand 4", match + threeHands, {1, 0, 0, 0, 0xFF, 0xFF}, 3},
      {"hand 8 without placements", match + FinishedMatch(0x1F0, 1000), {}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> wholeBytes = LittleEndianBytes(c.whole);
    std::vector<uint8_t> damaged = wholeBytes;
    damaged.insert(damaged.end(), c.torn.begin(), c.torn.end());
    // An empty torn part marks the case whose damage is a shortened file and not extra bytes.
    if (c.torn.empty()) {
      // The second match lost its placements: 16 bytes short of whole.
      damaged.resize(damaged.size() - 16);
      // Hand 8 and the placements are one write, so losing the 16 bytes of placements also costs
      // the 16 bytes of deltas. The file goes from 296 bytes to 280 as damaged and 264 as
      // repaired, which is one match and seven hands.
      wholeBytes.resize(wholeBytes.size() - 32);
    }
    WriteBytes(path, damaged);
    // A copy left by the previous case would make this one end in ".damaged.1".
    std::filesystem::remove(path + ".damaged");

    GameState state;
    StatisticsReadResult read = LoadStatisticsAtStartup(state, path);
    EXPECT_TRUE(read.tornTail);
    EXPECT_TRUE(read.repaired);
    EXPECT_EQ(read.damagedCopyPath, path + ".damaged");
    EXPECT_NE(read.message.find(".damaged"), std::string::npos) << read.message;
    EXPECT_EQ(ReadBytes(path), wholeBytes);
    EXPECT_EQ(ReadBytes(path + ".damaged"), damaged);
    EXPECT_EQ(state.handNumber, c.handNumber);
    // The first match gives 8 hands. The remainder adds those of the open match and turns hand
    // number 8, no open match, into 0: 8, 8, 11 and 15 for the four cases.
    EXPECT_EQ(read.contents.statistics.handsPlayed, 8 + (c.handNumber % 8));
  }
}

// An existing copy is never overwritten; the next free name gets a number, so each damaged state
// stays available.
TEST_F(StatisticsFile, ASecondRepairKeepsTheFirstCopy) {
  WriteBytes(path, {1, 2, 3});
  ReadStatisticsFile(path, TornTailHandling::Repair);
  WriteBytes(path, {4, 5});
  StatisticsReadResult second = ReadStatisticsFile(path, TornTailHandling::Repair);
  EXPECT_EQ(second.damagedCopyPath, path + ".damaged.1");
  EXPECT_EQ(ReadBytes(path + ".damaged"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(ReadBytes(path + ".damaged.1"), (std::vector<uint8_t>{4, 5}));
  // Neither three nor two bytes hold a whole record, so the file is cut to nothing but still
  // exists.
  EXPECT_TRUE(ReadBytes(path).empty());
}

TEST_F(StatisticsFile, AReaderThatLeavesTheFileIgnoresTheTailAndAppendsAreRefused) {
  std::vector<uint8_t> bytes = LittleEndianBytes({0x1F0, 6, -2, -2, -2});
  // One byte past hand 1 makes the length 21, where hand 2 has to start at 20.
  bytes.push_back(0x42);
  WriteBytes(path, bytes);
  StatisticsReadResult read = ReadStatisticsFile(path, TornTailHandling::LeaveFile);
  EXPECT_TRUE(read.tornTail);
  EXPECT_FALSE(read.repaired);
  EXPECT_FALSE(read.message.empty());
  // The whole hand before the tail still counts, although the file was not repaired.
  EXPECT_EQ(read.contents.unfinishedHands, 1);
  EXPECT_EQ(read.contents.statistics.handsWon, 1);
  EXPECT_EQ(ReadBytes(path), bytes);
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));

  // Hand 2 would land one byte late and shift every later record.
  StatisticsAppendResult append = AppendHandRecord(path, 2, LittleEndianBytes({-1, 1, 0, 0}));
  EXPECT_FALSE(append.written);
  EXPECT_FALSE(append.message.empty());
  EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(StatisticsFile, AppendFailuresAreReported) {
  // A valid first hand, so that a refusal can only come from the path.
  const std::vector<uint8_t> hand1 = LittleEndianBytes({0x1F0, 3, -1, -1, -1});
  struct Case {
    const char* name;
    std::string path;
  };
  std::filesystem::create_directory(folder.File("a folder"));
  std::vector<Case> cases = {
      {"folder missing", folder.File("missing/train.ini")},
      {"path is a folder", folder.File("a folder")},
  };
  // On Linux this device fails every write for lack of space. Systems without it skip the case.
  if (std::filesystem::exists("/dev/full")) cases.push_back({"disk full", "/dev/full"});
  for (const Case& c : cases) {
    StatisticsAppendResult append = AppendHandRecord(c.path, 1, hand1);
    EXPECT_FALSE(append.written) << c.name;
    EXPECT_FALSE(append.message.empty()) << c.name;
  }
}

// Records no game could have written (a zero-filled tail, random bytes, the
// values a fuzzer tries) end the file like a torn tail: the valid records
// before them are kept, the whole file is copied aside, and nothing of the
// bad record reaches the statistics, where it could overflow.
TEST_F(StatisticsFile, TheFirstImpossibleRecordIsCutOffLikeATornTail) {
  const std::vector<int32_t> good = FinishedMatch(0x1F0, 1000);
  // As long as a whole match, so the length gives nothing away. Rule word 0 and eight draws are
  // acceptable values; the placements, which sum to 0, are what fails.
  std::vector<int32_t> zeros(37, 0);
  std::vector<int32_t> random;
  uint32_t x = 12345;
  // Unsigned arithmetic wraps by definition and the start value is fixed, so each run tests the
  // same bytes.
  for (int i = 0; i < 37; ++i) random.push_back(static_cast<int32_t>(x = x * 1103515245u + 12345u));
  auto withPlacements = [&](std::vector<int32_t> placements) {
    std::vector<int32_t> match = FinishedMatch(0x1F0, 1000);
    std::copy(placements.begin(), placements.end(), match.end() - 4);
    return match;
  };
  auto withHand = [&](int hand, std::vector<int32_t> deltas) {
    std::vector<int32_t> match = FinishedMatch(0x1F0, 1000);
    // Skips the rule word and the earlier hands: hand 3 starts at integer 1 + 4 × 2 = 9.
    std::copy(deltas.begin(), deltas.end(), match.begin() + 1 + 4 * (hand - 1));
    return match;
  };
  std::vector<int32_t> unknownRuleBits = FinishedMatch(0x1F0, 1000);
  unknownRuleBits[0] = 0x1F0 | 3;  // wild code 3
  std::vector<int32_t> unknownGroup = FinishedMatch(0x1F0, 1000);
  // The shift comes first, so this sets missing-group code 3, one past the last valid code.
  unknownGroup[0] = 0x1F0 | 3 << 9;
  // Each row breaks one check while passing the simpler ones. 4500, 500, 2000, 3000 sums to 10000
  // but leaves the range of places, and INT32_MAX with -INT32_MAX sums to zero but is too large
  // for a hand. In the last row INT32_MIN + 1 equals -INT32_MAX, so both hands balance, yet adding
  // them up would overflow the totals. The message has to contain the text in mentions.
  const struct {
    const char* name;
    std::vector<int32_t> bad;
    const char* mentions;
  } cases[] = {
      {"a zero-filled record", zeros, "placements"},
      {"random bytes", random, "byte 148"},
      {"East placement INT32_MAX", withPlacements({INT32_MAX, 2000, 3000, 4000}), "placements"},
      {"placements not summing to 10000", withPlacements({1000, 1000, 3000, 4000}), "placements"},
      {"a placement of 4500", withPlacements({4500, 500, 2000, 3000}), "placements"},
      {"deltas not summing to zero", withHand(3, {5, -1, -1, -1}), "hand 3"},
      {"deltas summing to zero beyond any hand", withHand(2, {INT32_MAX, -INT32_MAX, 0, 0}), "hand 2"},
      {"an unknown wild code", unknownRuleBits, "rule word"},
      {"an unknown group rule", unknownGroup, "rule word"},
      {"unfinished totals of INT32_MAX and INT32_MIN",
       {0x1F0, INT32_MAX, INT32_MIN + 1, 0, 0, INT32_MAX, INT32_MIN + 1, 0, 0}, "hand 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> damaged = LittleEndianBytes(good + c.bad);
    WriteBytes(path, damaged);
    std::filesystem::remove(path + ".damaged");

    // A reader that leaves the file: the valid match only, nothing written.
    StatisticsReadResult look = ReadStatisticsFile(path, TornTailHandling::LeaveFile);
    // This look has to come before the repairing load below, which cuts the bad record out of the
    // file.
    EXPECT_TRUE(look.invalidRecord);
    EXPECT_EQ(look.problem, StatisticsProblem::InvalidRecord);
    EXPECT_NE(look.message.find(c.mentions), std::string::npos) << look.message;
    EXPECT_EQ(look.contents.statistics, (PlayerStatistics{1000, 2, 8, 1000}));
    EXPECT_EQ(ReadBytes(path), damaged);

    GameState state;
    StatisticsReadResult read = LoadStatisticsAtStartup(state, path);
    EXPECT_TRUE(read.repaired);
    // Exactly the first match; the whole bad record goes, even when only its last integers are
    // wrong.
    EXPECT_EQ(read.keptBytes, 148);
    EXPECT_EQ(read.damagedCopyPath, path + ".damaged");
    EXPECT_NE(read.message.find(".damaged"), std::string::npos) << read.message;
    EXPECT_EQ(ReadBytes(path), LittleEndianBytes(good));
    EXPECT_EQ(ReadBytes(path + ".damaged"), damaged);
    EXPECT_EQ(state.statistics, (PlayerStatistics{1000, 2, 8, 1000}));
    EXPECT_EQ(state.handNumber, 8);
    EXPECT_EQ(state.matchTotals, SeatScores{});
  }
}

// What is not a regular file, or is larger than any real history, is not
// read at all (a FIFO would block, /dev/zero never ends) and left as it is.
TEST_F(StatisticsFile, FilesThatAreNoHistoryAreRefusedUnreadAndUntouched) {
  // Opening a FIFO for reading waits for a writer, so a loader that opened it before checking its
  // type would hang the test here.
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  StatisticsReadResult fifo = ReadStatisticsFile(path, TornTailHandling::Repair);
  EXPECT_FALSE(fifo.found);
  EXPECT_FALSE(fifo.appendable);
  EXPECT_EQ(fifo.problem, StatisticsProblem::NotRegularFile);
  EXPECT_NE(fifo.message.find("not a regular file"), std::string::npos) << fifo.message;
  std::filesystem::remove(path);

  if (std::filesystem::exists("/dev/zero")) {
    // The link leads to a device, so the check has to judge the target and not the link. Removing
    // path afterwards deletes only the link.
    std::filesystem::create_symlink("/dev/zero", path);
    GameState state;
    StatisticsReadResult zero = LoadStatisticsAtStartup(state, path);
    EXPECT_FALSE(zero.appendable);
    EXPECT_EQ(state.statistics, PlayerStatistics{});
    std::filesystem::remove(path);
  }

  // A sparse file one byte over the bound: no byte of it is read.
  WriteBytes(path, LittleEndianBytes(FinishedMatch(0x1F0, 1000)));
  // Growing the file keeps the valid match at its start and fills the rest with zeros. Empty
  // statistics below therefore show that not even the good beginning was used.
  std::filesystem::resize_file(path, static_cast<uintmax_t>(kMaxStatisticsFileBytes) + 1);
  GameState state;
  StatisticsReadResult huge = LoadStatisticsAtStartup(state, path);
  EXPECT_FALSE(huge.found);
  // found is false although the file exists, so appendable is what separates this from a first
  // start, where a new file may be written.
  EXPECT_FALSE(huge.appendable);
  EXPECT_EQ(huge.problem, StatisticsProblem::TooLarge);
  EXPECT_EQ(state.statistics, PlayerStatistics{});
  EXPECT_EQ(std::filesystem::file_size(path), static_cast<uintmax_t>(kMaxStatisticsFileBytes) + 1);
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

TEST_F(StatisticsFile, AFileGoneMidMatchIsNotRecreatedWithoutItsRuleWord) {
  // Hand 4 belongs at byte 68, and only hand 1 brings the rule word. A new file starting with
  // these 16 bytes would have its first delta read as the rules.
  StatisticsAppendResult append = AppendHandRecord(path, 4, LittleEndianBytes({1, -1, 0, 0}));
  EXPECT_FALSE(append.written);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace velmora
