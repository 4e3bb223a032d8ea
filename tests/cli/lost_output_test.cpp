// Output that never arrives: every command whose standard output is
// /dev/full, a self-play log and an arena shard that meet the end of the
// disk. Each ends with status 1 and one line saying what was not written;
// a log keeps its whole hands.
//
// A full disk is stood in for by the file size limit (prlimit --fsize, with
// SIGXFSZ ignored so that the write fails with EFBIG instead of killing the
// program): the same failed write, at a byte the test chooses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_command.h"
#include "tests/temp_folder.h"

namespace velmora {
namespace {

using velmora::testing::FileBytes;
using velmora::testing::OutputLines;
using velmora::testing::RunCommand;

const std::string kVelmora = VELMORA_BINARY;
const std::string kTables = std::string(" --tables ") + VELMORA_TABLE_FILE;

// `command` run in `folder` with its output limited to `bytes` per file.
std::string Limited(const std::string& folder, long bytes, const std::string& command) {
  return "cd " + folder + " && trap '' XFSZ && prlimit --fsize=" + std::to_string(bytes) + " " + command;
}

class LostOutput : public ::testing::Test {
 protected:
  std::string In() const { return "cd " + folder_.path().string() + " && "; }
  velmora::testing::TempFolder folder_;
};

TEST_F(LostOutput, EveryCommandWritingToAFullDeviceFailsWithOneLine) {
  // A record, a log and a shard to read back.
  ASSERT_EQ(RunCommand(In() + kVelmora + " selfplay --hands 2 --seed 1 --samples 8 --threads 1 --record --log run.jsonl" +
                       kTables + " > /dev/null")
                .status,
            0);
  const std::string arena = " arena --matches 2 --challenger baseline --field baseline --seed 1 --threads 1" + kTables;
  ASSERT_EQ(RunCommand(In() + kVelmora + arena + " --shard 1/1 > shard.jsonl 2>/dev/null").status, 0);

  const std::string commands[] = {
      " --help",
      " --version",
      " help arena",
      " complete 11m" + kTables,
      " selfplay --hands 1 --seed 1 --samples 8 --threads 1" + kTables,
      " replay run.jsonl --check" + kTables,
      " replay run.jsonl --check --json" + kTables,
      " log list",
      " log list --json",
      " log export 1",
      arena + " --shard 1/2",
      " arena-merge shard.jsonl",
      " arena-merge --json shard.jsonl",
  };
  for (const std::string& command : commands) {
    // Each prints something when its output can be written.
    const auto written = RunCommand(In() + kVelmora + command + " 2>/dev/null");
    EXPECT_EQ(written.status, 0) << command;
    EXPECT_FALSE(written.out.empty()) << command;

    const auto lost = RunCommand(In() + kVelmora + command + " 2>&1 >/dev/full");
    EXPECT_EQ(lost.status, 1) << command;
    // The arena's speed line comes first: it is not part of the report.
    std::vector<std::string> lines = OutputLines(lost.out);
    if (command == arena + " --shard 1/2") {
      EXPECT_EQ(lines.size(), 1u) << "a shard stops at once: " << lost.out;
    }
    ASSERT_FALSE(lines.empty()) << command;
    // With the reason where the C library still holds it (one text larger
    // than the stream's buffer goes past it, and its failure leaves none).
    const std::string& line = lines.back();
    EXPECT_TRUE(line == "velmora: standard output could not be written" ||
                line == "velmora: standard output could not be written: No space left on device")
        << command << ": " << line;
  }
}

TEST_F(LostOutput, ASelfplayLogCutByAFullDiskKeepsItsWholeHands) {
  const std::string selfplay = kVelmora + " selfplay --hands 40 --seed 4 --samples 8 --threads 1 --json --log ";
  const auto whole = RunCommand(In() + selfplay + "whole.jsonl" + kTables);
  ASSERT_EQ(whole.status, 0) << whole.out;
  const std::vector<std::string> allHands = OutputLines(whole.out);

  // About 4 KB a hand: the limit falls in the middle of a hand's lines.
  const std::string log = folder_.File("cut.jsonl");
  const auto cut = RunCommand(Limited(folder_.path().string(), 60000, selfplay + "cut.jsonl" + kTables) + " 2>err.txt");
  EXPECT_EQ(cut.status, 1);
  const std::vector<std::string> printed = OutputLines(cut.out);
  const size_t kept = printed.size();
  ASSERT_GT(kept, 3u);
  ASSERT_LT(kept, 20u);
  EXPECT_EQ(printed, std::vector<std::string>(allHands.begin(), allHands.begin() + kept));
  EXPECT_EQ(FileBytes(folder_.File("err.txt")), "velmora: cut.jsonl: hand " + std::to_string(kept + 1) +
                                               " and after were not written (File too large); the log holds the " +
                                               std::to_string(kept) + " hands before\n");

  // The log ends after its last whole hand, the same bytes as the whole
  // run's log up to there, and replays to the hands printed.
  const std::string text = FileBytes(log);
  ASSERT_FALSE(text.empty());
  EXPECT_LT(text.size(), 60000u);
  EXPECT_EQ(text, FileBytes(folder_.File("whole.jsonl")).substr(0, text.size()));
  const auto replay = RunCommand(In() + kVelmora + " replay cut.jsonl --check --json" + kTables + " 2>&1");
  EXPECT_EQ(replay.status, 0) << replay.out;
  EXPECT_EQ(OutputLines(replay.out), printed);

  // A disk full before the first hand ends leaves an empty log.
  const auto none = RunCommand(Limited(folder_.path().string(), 1000, selfplay + "none.jsonl" + kTables) + " 2>&1");
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "velmora: none.jsonl: hand 1 and after were not written (File too large); the log is empty\n");
  EXPECT_EQ(FileBytes(folder_.File("none.jsonl")), "");
}

TEST_F(LostOutput, AnArenaShardOnAFullDiskStopsAtTheFailedLine) {
  const std::string shard = kVelmora + " arena --matches 30 --challenger baseline --field baseline --seed 1 --threads 1" +
                            kTables + " --shard 1/1 2>&1 > shard.jsonl";
  // Room for the header and two of the thirty matches, about 700 bytes each.
  const auto cut = RunCommand(Limited(folder_.path().string(), 2000, shard));
  EXPECT_EQ(cut.status, 1);
  // No speed line after: the run stopped where its output did.
  EXPECT_EQ(cut.out, "velmora: standard output could not be written: File too large\n");
  const auto merge = RunCommand(kVelmora + " arena-merge " + folder_.File("shard.jsonl") + " 2>&1");
  EXPECT_EQ(merge.status, 2) << merge.out;
  EXPECT_NE(merge.out.find("shard.jsonl:"), std::string::npos) << merge.out;
}

}  // namespace
}  // namespace velmora
