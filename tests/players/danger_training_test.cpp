// Training the danger model: a fixed seed makes the same counts, the same
// model and the same held-out figures, on any number of threads and in any
// number of shards; the fit finds the rates its cells hold; the command
// makes the same file in one run as from shards.
#include "players/danger_training.h"

#include <gtest/gtest.h>
#include <xxhash.h>

#include <fstream>
#include <sstream>

#include "players/danger_shard.h"
#include "tests/cli/run_command.h"
#include "tests/game/flow_table.h"
#include "tests/temp_folder.h"

namespace velmora {
namespace {

using testing::RunCommand;
using testing::SharedTables;

// Shared by the counting, the fit and the evaluation, so the exact figures in the test below all
// hang on these values; changing any of them means new expected numbers there.
DangerRunSetup SmallRun() {
  DangerRunSetup setup;
  setup.seed = 3;
  setup.matches = 3;
  setup.engineSeats = 1;
  setup.samples = 30;
  return setup;
}

// Counts once on one thread in one shard, then holds every other way of counting to that result.
// The model and the held-out report are built from the same counts, so a failure in the first
// figures usually explains the later ones.
TEST(DangerTraining, AFixedSeedGivesExactFiguresOnAnyThreadsAndShards) {
  const DangerRunSetup setup = SmallRun();
  const DangerCounts one = CountDangerExamples(setup, 1, 1, SharedTables(), 1);
  EXPECT_EQ(one.discards, 801u);
  EXPECT_EQ(one.throws, 8173u);
  EXPECT_EQ(one.dealIns, 170u);
  // Each throw yields three examples, here 3 * 8173 = 24519.
  EXPECT_EQ(one.Examples(), 3 * one.throws);
  EXPECT_EQ(one.Completions(), 170u);

  const DangerCounts threaded = CountDangerExamples(setup, 1, 1, SharedTables(), 3);
  EXPECT_EQ(threaded.SortedCells(), one.SortedCells());
  EXPECT_EQ(threaded.throws, one.throws);
  // The shards are merged last first and counted on different numbers of threads, so the merged
  // cells may depend on neither.
  DangerCounts sharded = CountDangerExamples(setup, 2, 2, SharedTables(), 2);
  sharded.Merge(CountDangerExamples(setup, 1, 2, SharedTables(), 1));
  EXPECT_EQ(sharded.SortedCells(), one.SortedCells());
  EXPECT_EQ(sharded.dealIns, one.dealIns);

  const DangerModel model = FitDangerModel(setup, one);
  const std::string text = DangerModelText(model);
  // The hash pins every byte of the model's text, so a change of format shows here as much as a
  // change of weights; the start of the text is printed on failure.
  EXPECT_EQ(XXH3_64bits(text.data(), text.size()), 0x45694AD995BF7E24ull) << text.substr(0, 300);

  const DangerReport report = EvaluateDangerModel(model, 1, SharedTables(), 2);
  // Training used matches 0 to 2, so the held-out ones begin at 3 and share none with the counts.
  EXPECT_EQ(report.firstMatch, 3);
  EXPECT_EQ(report.discards, 301);
  EXPECT_EQ(report.throws, 2961);
  EXPECT_EQ(report.dealIns, 118);
  // The base gives every throw the training rate, 170 / 8173 = 0.0208. With 118 deal-ins in 2961
  // held-out throws that costs 0.1745 a throw, the figure the table and the model must beat.
  EXPECT_NEAR(report.logLossBase, 0.17451813215124423, 1e-12);
  EXPECT_NEAR(report.logLossTable, 0.14144376558998964, 1e-12);
  EXPECT_NEAR(report.logLossModel, 0.12695384452772998, 1e-12);
  int64_t inDeciles = 0;
  // The rows must split the throws with none lost or counted twice.
  for (const DangerReliabilityRow& row : report.deciles) inDeciles += row.throws;
  EXPECT_EQ(inDeciles, report.throws);
  EXPECT_LE(report.deciles[0].predicted, report.deciles[9].predicted);
}

// Two cells that differ in one feature, with rates far apart: the fit finds
// each rate, as the ridge barely pulls on thousands of examples.
TEST(DangerTraining, TheFitFindsTheRatesOfItsCells) {
  DangerFeatures safe{}, risky{};
  safe[kPassedFeature] = 1;
  risky[kTurnFeature] = 4;
  DangerCounts counts;
  // 20 of 20000 is a rate of 0.001, and 1000 of 5000 below is 0.2.
  for (int i = 0; i < 20000; ++i) counts.Add(DangerCellKey(safe), i < 20);
  for (int i = 0; i < 5000; ++i) counts.Add(DangerCellKey(risky), i < 1000);
  DangerModel model;
  model.weights = FitDangerWeights(counts.SortedCells(), 1.0);
  EXPECT_NEAR(model.OpponentProbability(safe), 0.001, 0.0002);
  EXPECT_NEAR(model.OpponentProbability(risky), 0.2, 0.005);
  // A cell never seen falls between them, by the shared terms.
  DangerFeatures unseen{};
  const double between = model.OpponentProbability(unseen);
  EXPECT_GT(between, 0.001);
  EXPECT_LT(between, 0.2);
  // Fitting again must give exactly equal weights, not merely close ones.
  EXPECT_EQ(FitDangerWeights(counts.SortedCells(), 1.0), model.weights);
}

// A file that cannot be opened reads as an empty string, so callers must rule that out before
// comparing two files.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(DangerTrainCommand, OneRunAndItsShardsMakeTheSameModelFile) {
  testing::TempFolder folder;
  // Every training run shares these options, as shards only add up to the single run when seed,
  // matches and samples agree.
  const std::string train = std::string(VELMORA_BINARY) + " danger-train --tables " + VELMORA_TABLE_FILE +
                            " --matches 3 --seed 8 --samples 20 ";
  ASSERT_EQ(RunCommand(train + "--threads 2 --out " + folder.File("one.dat") + " 2>/dev/null").status, 0);
  ASSERT_EQ(RunCommand(train + "--threads 2 --out " + folder.File("again.dat") + " 2>/dev/null").status, 0);
  for (const char* shard : {"1", "2"})
    ASSERT_EQ(RunCommand(train + "--threads 1 --shard " + shard + "/2 --out " + folder.File(std::string(shard) + ".shard") +
                         " 2>/dev/null")
                  .status,
              0);
  // The fit is given no seed or match count, only the shard files, and these in reverse order.
  const auto fit = RunCommand(std::string(VELMORA_BINARY) + " danger-train --fit --out " + folder.File("fit.dat") +
                              " " + folder.File("2.shard") + " " + folder.File("1.shard"));
  ASSERT_EQ(fit.status, 0) << fit.out;
  EXPECT_NE(fit.out.find("trained on 3 matches (24 hands)"), std::string::npos) << fit.out;
  const std::string one = FileBytes(folder.File("one.dat"));
  // Without this, files that were never written would compare equal.
  ASSERT_FALSE(one.empty());
  EXPECT_EQ(FileBytes(folder.File("again.dat")), one);
  EXPECT_EQ(FileBytes(folder.File("fit.dat")), one);

  // A damaged model is refused with the file and the reason.
  std::string damaged = one;
  // Flips one bit and keeps the length, so the checksum has to catch it.
  damaged[damaged.size() / 2] ^= 2;
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // command reads them.
  std::ofstream(folder.File("damaged.dat"), std::ios::binary) << damaged;
  const auto refused = RunCommand(std::string(VELMORA_BINARY) + " danger-train --evaluate " +
                                  folder.File("damaged.dat") + " --holdout 1 2>&1");
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.out.find("damaged.dat: is damaged: checksum"), std::string::npos) << refused.out;
  const auto missing = RunCommand(std::string(VELMORA_BINARY) + " danger-train --fit --out " +
                                  folder.File("x.dat") + " " + folder.File("1.shard") + " 2>&1");
  EXPECT_EQ(missing.status, 2);
  // The first 2 is the number of shards, the second the one that was not given.
  EXPECT_NE(missing.out.find("shards missing of 2: 2"), std::string::npos) << missing.out;
  EXPECT_EQ(RunCommand(std::string(VELMORA_BINARY) + " danger-train --matches 0 --out x 2>/dev/null").status, 2);
}

}  // namespace
}  // namespace velmora
