// The arena: duplicate matches replay the same walls and samples in every
// rotation and on any number of threads; its files read back what was
// written; its figures and intervals add up on a hand-made match.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/worker_pool.h"
#include "players/discard_evaluation.h"
#include "game/hand_outcome.h"
#include "players/sampling.h"
#include "records/arena_report.h"
#include "tests/temp_folder.h"

namespace velmora::records {
namespace {

const HandShapeTables& Tables() {
  static HandShapeTables tables = [] {
    HandShapeTables loaded;
    const LoadResult result = LoadHandShapeTablesFile(loaded, VELMORA_TABLE_FILE);
    if (!result.ok) throw std::runtime_error(result.message);
    return loaded;
  }();
  return tables;
}

ArenaSetup ArenaOf(const std::string& challenger, const std::string& field, uint64_t seed = 11) {
  ArenaSetup setup;
  std::string error;
  EXPECT_TRUE(ParseArenaPolicy(challenger, setup.challenger, error)) << error;
  EXPECT_TRUE(ParseArenaPolicy(field, setup.field, error)) << error;
  setup.seed = seed;
  return setup;
}

ArenaMatch Play(const ArenaSetup& setup, int32_t index, int threads) {
  WorkerPool pool(threads);
  WorkerBlocks blocks(std::max(setup.challenger.level.samplesPerWorker, setup.field.level.samplesPerWorker));
  DiscardEvaluator evaluator(Tables(), blocks, &pool);
  return PlayArenaMatch(setup, index, Tables(), evaluator);
}

// With the same player in every seat, the challenger's seat makes no
// difference, so all four rotations must be the same game: same walls, and
// each seat the same samples whoever sits beside it.
TEST(Arena, RotationsReplayTheSameWallsAndSamples) {
  for (const char* policy : {"baseline", "novice", "expert", "engine:samples=15"}) {
    const ArenaMatch match = Play(ArenaOf(policy, policy), 3, 2);
    for (int r = 1; r < kRotations; ++r) EXPECT_EQ(match.rotations[r], match.rotations[0]) << policy << " rotation " << r;
    int sum = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) sum += match.rotations[0].totals[seat];
    EXPECT_EQ(sum, 0);
  }
}

TEST(Arena, AMatchIsTheSameOnAnyNumberOfThreadsAndDiffersBetweenMatches) {
  const ArenaSetup setup = ArenaOf("engine:samples=15", "baseline");
  const ArenaMatch one = Play(setup, 5, 1);
  EXPECT_EQ(one, Play(setup, 5, 3));
  EXPECT_NE(one.rotations[0], Play(setup, 6, 1).rotations[0]);
}

TEST(Arena, ShardFilesReadBackAndRefuseDamage) {
  const ArenaMatch match = Play(ArenaOf("baseline", "baseline"), 0, 1);
  const ArenaHeader header{"baseline", "baseline", 0x1C0, 11, 4};
  const velmora::testing::TempFolder folder;
  const std::filesystem::path path = folder.path() / "shard.jsonl";
  {
    std::ofstream out(path);
    out << HeaderLine(header) << "\n" << MatchLine(match) << "\n";
  }
  ShardFile read;
  std::string error;
  ASSERT_TRUE(ReadShardFile(path.string(), read, error)) << error;
  EXPECT_EQ(read.header, header);
  ASSERT_EQ(read.matches.size(), 1u);
  EXPECT_EQ(read.matches[0], match);
  EXPECT_EQ(read.lines, std::vector<int>{2});

  // A shard stopped while writing leaves its last line cut short.
  const std::string line = MatchLine(match);
  {
    std::ofstream out(path);
    out << HeaderLine(header) << "\n" << line.substr(0, line.size() / 2) << "\n";
  }
  EXPECT_FALSE(ReadShardFile(path.string(), read, error));
  EXPECT_NE(error.find(":2: not an arena match line"), std::string::npos) << error;
  std::filesystem::remove(path);
  EXPECT_FALSE(ReadShardFile(path.string(), read, error));
}

// Two hand-made matches: in the first the challenger (seat 0 of rotation
// 0, seat 1 of rotation 1, ...) wins every hand by self-draw; in the second
// it deals in every hand to the seat after it.
TEST(Arena, FiguresAndIntervalsAddUp) {
  std::vector<ArenaMatch> matches(2);
  for (int r = 0; r < kRotations; ++r) {
    for (int h = 0; h < kHandsPerMatch; ++h) {
      ArenaHand& win = matches[0].rotations[r].hands[h];
      win = {r, kSelfDraw, {}};
      for (int s = 0; s < kSeatCount; ++s) win.deltas[s] = s == r ? 3 : -1;
      ArenaHand& loss = matches[1].rotations[r].hands[h];
      const int winner = (r + 1) % kSeatCount;
      loss = {winner, r, {}};
      loss.deltas[r] = -1;
      loss.deltas[winner] = 1;
    }
    for (int s = 0; s < kSeatCount; ++s) {
      matches[0].rotations[r].totals[s] = s == r ? 24 : -8;
      matches[1].rotations[r].totals[s] = s == r ? -8 : s == (r + 1) % kSeatCount ? 8 : 0;
    }
  }
  matches[1].index = 1;
  const ArenaFigures f = ComputeFigures(matches);
  EXPECT_EQ(f.matches, 2);
  EXPECT_EQ(f.challenger.hands, 64);
  EXPECT_EQ(f.challenger.wins, 32);
  EXPECT_EQ(f.challenger.selfDraws, 32);
  EXPECT_EQ(f.challenger.dealIns, 32);
  EXPECT_EQ(f.challenger.points, 32 * 3 - 32);
  EXPECT_EQ(f.field.hands, 192);
  EXPECT_EQ(f.field.discardWins, 32);
  EXPECT_DOUBLE_EQ(f.challenger.MeanPlacement(), 2.5);  // first, then last
  // Field placements: three-way tie for 2..4 (3.0), then 1, 2.5, 2.5.
  EXPECT_DOUBLE_EQ(f.field.MeanPlacement(), (3 * 3.0 + 1 + 2.5 + 2.5) / 6);
  // Per match: +3 - (-1) = +4 and -1 - (+1/3) = -4/3 points per hand.
  EXPECT_DOUBLE_EQ(f.pointsAdvantage.mean, (4 - 4.0 / 3) / 2);
  ASSERT_TRUE(f.pointsAdvantage.halfWidth);
  // sd of {4, -4/3} is (16/3)/sqrt(2); half-width t(1) sd / sqrt(2).
  EXPECT_NEAR(*f.pointsAdvantage.halfWidth, 12.706 * (16.0 / 3) / 2, 1e-9);

  EXPECT_FALSE(ComputeFigures({matches[0]}).pointsAdvantage.halfWidth);
  EXPECT_DOUBLE_EQ(StudentT975(1), 12.706);
  EXPECT_NEAR(StudentT975(49), 2.0096, 0.001);
  EXPECT_NEAR(StudentT975(199), 1.9720, 0.001);
}

TEST(Arena, PoliciesParseOrNameTheirFault) {
  ArenaPolicy policy;
  std::string error;
  ASSERT_TRUE(ParseArenaPolicy("engine:samples=250,tolerance=300", policy, error));
  EXPECT_EQ(policy.kind->name, "standard");
  EXPECT_EQ(policy.level.samplesPerWorker, 250);
  EXPECT_EQ(policy.level.discardTolerancePermyriad, 300);
  EXPECT_EQ(policy.level.pungGainPermyriad, kStandardEngineLevel.pungGainPermyriad);
  ASSERT_TRUE(ParseArenaPolicy("strong", policy, error));
  EXPECT_EQ(policy.level.samplesPerWorker, 4 * kStandardEngineLevel.samplesPerWorker);
  for (const PlayerKind& kind : PlayerKinds()) {
    ASSERT_TRUE(ParseArenaPolicy(std::string(kind.name), policy, error)) << kind.name;
    EXPECT_EQ(policy.kind, &kind);
  }

  const struct {
    const char* text;
    const char* error;
  } kBad[] = {{"grandmaster", "unknown policy \"grandmaster\" (baseline, novice, standard, strong, expert or engine:"},
              {"engine:samples=0", "samples takes 1 to 100000, not \"0\""},
              {"engine:samples=12x", "samples takes 1 to 100000"},
              {"engine:speed=3", "unknown engine setting \"speed=3\""},
              {"engine:samples", "unknown engine setting \"samples\""}};
  for (const auto& bad : kBad) {
    EXPECT_FALSE(ParseArenaPolicy(bad.text, policy, error)) << bad.text;
    EXPECT_NE(error.find(bad.error), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace velmora::records
