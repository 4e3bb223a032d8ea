// velmora arena and arena-merge as a cluster would run them: shards
// through GNU parallel, merged, equal byte for byte to one run; and the
// merge refusing files that do not belong together.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/cli/run_command.h"
#include "tests/temp_folder.h"

namespace velmora {
namespace {

using velmora::testing::RunCommand;

const std::string kArena = std::string(VELMORA_BINARY) + " arena --tables " + VELMORA_TABLE_FILE +
                           " --matches 4 --challenger engine:samples=12 --field baseline --threads 1 --seed";

class ArenaShards : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return folder_.File(name); }
  velmora::testing::TempFolder folder_;
};

TEST_F(ArenaShards, FourShardsThroughParallelMergeToTheFiguresOfOneRun) {
  for (const char* format : {"", " --json"}) {
    const auto whole = RunCommand(kArena + " 5" + format + " 2>/dev/null");
    ASSERT_EQ(whole.status, 0);
    ASSERT_NE(whole.out.find(std::string(format).empty() ? "points per hand" : "\"advantage\""), std::string::npos)
        << whole.out;
    // Two jobs at a time, as on the two cores of a test machine; a cluster
    // adds --sshlogin or runs the same command from a job array.
    const auto shards = RunCommand("parallel -j2 '" + kArena + " 5 --shard {}/4 > " + Path("shard-{}.jsonl") +
                                   " 2>/dev/null' ::: 1 2 3 4");
    ASSERT_EQ(shards.status, 0) << shards.out;
    const auto merged = RunCommand(std::string(VELMORA_BINARY) + " arena-merge" + format + " " +
                                   Path("shard-3.jsonl") + " " + Path("shard-1.jsonl") + " " + Path("shard-4.jsonl") +
                                   " " + Path("shard-2.jsonl"));
    EXPECT_EQ(merged.status, 0);
    EXPECT_EQ(merged.out, whole.out);
  }
}

TEST_F(ArenaShards, MergeRefusesFilesOfAnotherRunAndSaysWhatIsMissing) {
  ASSERT_EQ(RunCommand(kArena + " 5 --shard 1/3 > " + Path("a.jsonl") + " 2>/dev/null").status, 0);
  ASSERT_EQ(RunCommand(kArena + " 6 --shard 2/3 > " + Path("b.jsonl") + " 2>/dev/null").status, 0);
  const auto mixed = RunCommand(std::string(VELMORA_BINARY) + " arena-merge " + Path("a.jsonl") + " " +
                                Path("b.jsonl") + " 2>&1");
  EXPECT_EQ(mixed.status, 2);
  EXPECT_NE(mixed.out.find("belongs to another run"), std::string::npos) << mixed.out;

  // One shard of three: the figures of its two matches, and a warning.
  const auto part = RunCommand(std::string(VELMORA_BINARY) + " arena-merge " + Path("a.jsonl") + " 2>&1");
  EXPECT_EQ(part.status, 0);
  EXPECT_NE(part.out.find("2 of 4 matches present"), std::string::npos) << part.out;
  EXPECT_NE(part.out.find("arena: 2 duplicate matches of 4 planned"), std::string::npos) << part.out;

  EXPECT_EQ(RunCommand(std::string(VELMORA_BINARY) + " arena-merge " + Path("none.jsonl") + " 2>/dev/null").status,
            2);
  EXPECT_EQ(RunCommand(kArena + " 5 --shard 5/4 2>/dev/null").status, 2);
  EXPECT_EQ(RunCommand(kArena + " 5 --field expert 2>/dev/null").status, 2);
}

// Both commands that play in shards read --shard alike and refuse anything
// but I/N with 1 <= I <= N before any work, naming the value.
TEST(ShardOption, ArenaAndDangerTrainRefuseWhatIsNotAShard) {
  const std::string danger = std::string(VELMORA_BINARY) + " danger-train --matches 1 --out /dev/null --shard ";
  for (const std::string bad : {"0/3", "4/3", "+1/2", " 1/2", "1/2x", "1/", "/2", "3", "99999999999/1"})
    for (const std::string& command : {kArena + " 5 --shard ", danger}) {
      const auto run = RunCommand(command + "'" + bad + "' 2>&1");
      EXPECT_EQ(run.status, 2) << command << bad;
      EXPECT_NE(run.out.find("--shard takes I/N with 1 <= I <= N, not \"" + bad + "\""), std::string::npos) << run.out;
    }
}

}  // namespace
}  // namespace velmora
