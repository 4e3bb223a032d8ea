// Speed of the engine's building blocks. `./run bench` runs these.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/completion.h"
#include "tests/reference/generated_tables.h"

namespace velmora {
namespace {

const HandShapeTables& Tables() { return reference::GeneratedTables(); }

// Random 14-tile hands dealt from a full set, as a playout sees them.
std::vector<TileCounts> RandomHands(int count, uint32_t seed) {
  // The standard fixes the output of mt19937, and the plain remainder below adds no
  // library-dependent distribution, so a seed gives the same hands everywhere.
  std::mt19937 random(seed);
  std::vector<TileCounts> hands(count);
  for (TileCounts& hand : hands) {
    hand.fill(0);
    // n rises only when a tile is taken. A draw of a kind already held four times is thrown away
    // and drawn again.
    for (int n = 0; n < 14;) {
      TileCode k = 1 + random() % 34;
      if (hand[k] < 4) ++hand[k], ++n;
    }
  }
  return hands;
}

void BM_IsComplete(benchmark::State& state) {
  const WildTile wild = static_cast<WildTile>(state.range(0));
  const HandShapeTables& tables = Tables();
  std::vector<TileCounts> hands = RandomHands(1 << 16, 1);
  size_t i = 0;
  int complete = 0;
  for (auto _ : state) {
    complete += IsComplete(hands[i], tables, wild);
    // The mask wraps the index without a division: 65535 + 1 becomes 0. It works only while the
    // number of hands is a power of two.
    i = (i + 1) & (hands.size() - 1);
  }
  benchmark::DoNotOptimize(complete);
  state.SetItemsProcessed(state.iterations());
}
// The argument is the wild tile's code; 0 plays without one.
BENCHMARK(BM_IsComplete)->Arg(0)->Arg(10)->Arg(30);

void BM_GenerateHandShapeTables(benchmark::State& state) {
  auto bytes = std::make_unique<uint8_t[]>(kHandShapeFileBytes);
  for (auto _ : state) {
    GenerateHandShapeTables(bytes.get());
    // Makes the compiler treat the written bytes as read, or it could drop the stores of a buffer
    // nobody looks at.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GenerateHandShapeTables)->Unit(benchmark::kMillisecond);

// What every start of every program pays for the table file: the read, the
// checksum that refuses a damaged file, and the derived rows.
void BM_LoadHandShapeTables(benchmark::State& state) {
  // A name of this process's own: another run of the benchmarks may be
  // writing its copy at the same time.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("velmora_bench_trainss_" + std::to_string(getpid()) + ".dat"))
          .string();
  WriteHandShapeTableFile(path);
  for (auto _ : state) {
    HandShapeTables tables;
    LoadResult loaded = LoadHandShapeTablesFile(tables, path);
    if (!loaded.ok) state.SkipWithError(loaded.message.c_str());
    benchmark::DoNotOptimize(tables.groupRows.get());
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_LoadHandShapeTables)->Unit(benchmark::kMillisecond);

void BM_HandShapeChecksum(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(HandShapeChecksum(Tables().bytes.get()));
  state.SetBytesProcessed(int64_t(state.iterations()) * kHandShapeFileBytes);
}
BENCHMARK(BM_HandShapeChecksum)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Uses the same hands as BM_IsComplete (seed 1), but builds their keys before the loop, so that
// only the test on finished keys is timed. BM_KeysOf times the building.
void BM_IsCompleteByKeys(benchmark::State& state) {
  const HandShapeTables& tables = Tables();
  std::vector<TileCounts> hands = RandomHands(1 << 16, 1);
  std::vector<ShapeKeys> keys;
  for (const TileCounts& hand : hands) keys.push_back(KeysOf(hand, kNoTile));
  size_t i = 0;
  int complete = 0;
  for (auto _ : state) {
    complete += IsCompleteByKeys(tables, keys[i], 0, kNoTile);
    i = (i + 1) & (hands.size() - 1);
  }
  benchmark::DoNotOptimize(complete);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IsCompleteByKeys);

void BM_KeysOf(benchmark::State& state) {
  std::vector<TileCounts> hands = RandomHands(1 << 16, 1);
  size_t i = 0;
  int sum = 0;
  for (auto _ : state) {
    ShapeKeys keys = KeysOf(hands[i], kNoTile);
    // Every part goes into the sum, or the compiler could skip the work for the unused ones.
    for (int32_t part : keys.k) sum += part;
    i = (i + 1) & (hands.size() - 1);
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeysOf);

}  // namespace
}  // namespace velmora

// One playout of each variant over fixed rows: the hand-value and quiz
// playouts of the training tool and the game's, on random 13-tile hands.
#include "engine/playout.h"
#include "engine/random.h"
#include "engine/sample_rows.h"

namespace velmora {
namespace {

template <PlayoutVariant V>
void BM_Playout(benchmark::State& state) {
  const HandShapeTables& tables = Tables();
  constexpr int kRows = 4096;
  Random random(7);
  std::vector<PlayoutHand> hands;
  SampleRows rows(kRows);
  for (int i = 0; i < kRows; ++i) {
    uint8_t deck[136];
    // Four copies of each of 34 kinds: k = 0 to 3 gives 1, k = 132 to 135 gives 34.
    for (int k = 0; k < 136; ++k) deck[k] = static_cast<uint8_t>(1 + k / 4);
    random.Shuffle(deck, 136);
    TileCounts hand{};
    // Slot 0 is no tile kind; here it carries a flag, set for the game variant alone.
    hand[0] = V == PlayoutVariant::Game ? kAllPungsFlag : 0;
    for (int t = 0; t < 13; ++t) ++hand[deck[t]];
    hands.push_back(PlayoutHand::FromCounts(hand, kNoTile));
    // The hand took deck[0] to deck[12] and the row starts at deck[14], so both come from one full
    // set and share no tile. The copy stays inside the deck only while kMaxUnseenTiles is at most
    // 136 - 14 = 122.
    std::memcpy(rows.Row(i), deck + 14, kMaxUnseenTiles);
  }
  PlayoutRules rules;
  rules.chowAllowed = true;
  rules.flushRule = rules.allPungsRule = V == PlayoutVariant::Game;
  PlayoutContext context(tables, rules);
  context.depthLimit = V == PlayoutVariant::Quiz ? kQuizDepthLimit : kMaxUnseenTiles - 4;
  int i = 0;
  int64_t steps = 0;
  for (auto _ : state) {
    context.UseRow(rows.Row(i));
    context.salt = static_cast<uint64_t>(i);
    // The context is reused and the result is read back from this field, so it must return to the
    // full budget before each playout.
    context.bestSteps = kTrainStepBudget;
    context.winMultiplier = 0;
    Playout<V>(context, hands[i], 0);
    steps += context.bestSteps;
    i = (i + 1) % kRows;
  }
  benchmark::DoNotOptimize(steps);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Playout<PlayoutVariant::HandValue>)->Name("BM_Playout/hand-value");
BENCHMARK(BM_Playout<PlayoutVariant::Quiz>)->Name("BM_Playout/quiz");
BENCHMARK(BM_Playout<PlayoutVariant::Game>)->Name("BM_Playout/game");

}  // namespace
}  // namespace velmora

// Steps to ready of random 13-tile hands, without and with a wild tile
// setting (a third of the hands then hold one or two wild tiles).
#include "engine/steps_to_ready.h"

namespace velmora {
namespace {

void BM_StepsToReady(benchmark::State& state) {
  const WildTile wild = static_cast<WildTile>(state.range(0));
  PrepareStepsToReady(kNoTile);
  PrepareStepsToReady(wild);
  std::vector<TileCounts> hands = RandomHands(1 << 16, 3);
  for (TileCounts& hand : hands) {
    // Finds the highest kind held, to give up one copy of it. The search needs no lower bound
    // because a hand of 14 tiles is never empty.
    TileCode k = 34;
    while (hand[k] == 0) --k;
    --hand[k];  // 13 tiles
  }
  size_t i = 0;
  int sum = 0;
  for (auto _ : state) {
    sum += StepsToReady(hands[i], wild);
    i = (i + 1) & (hands.size() - 1);
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StepsToReady)->Arg(0)->Arg(10);

void BM_UsefulTiles(benchmark::State& state) {
  PrepareStepsToReady(kNoTile);
  std::vector<TileCounts> hands = RandomHands(1 << 12, 5);
  for (TileCounts& hand : hands) {
    TileCode k = 34;
    while (hand[k] == 0) --k;
    --hand[k];
  }
  size_t i = 0;
  size_t sum = 0;
  for (auto _ : state) {
    sum += UsefulTiles(hands[i], kNoTile, {}).size();
    i = (i + 1) & (hands.size() - 1);
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UsefulTiles);

}  // namespace
}  // namespace velmora

// "全部分析" on the two-away hand of the goal, chow on: every discard on the
// compute command's 800,000 rows, on the program's worker pool.
#include "engine/hand_notation.h"
#include "analysis/analysis.h"
#include "tests/support/test_workers.h"

namespace velmora {
namespace {

void BM_AnalyseEveryDiscard(benchmark::State& state) {
  train::TrainingPosition position;
  position.hand = ParseHand("123p56p78s99s247mEW").counts;
  position.handSize = 14;
  HandValueEvaluator evaluator(Tables());
  PrepareStepsToReady(kNoTile);
  for (auto _ : state) {
    const train::Analysis analysis =
        train::AnalyseDiscards(position, true, true, 1, evaluator, &TestWorkers());
    benchmark::DoNotOptimize(analysis.discards.data());
  }
  state.counters["threads"] = TestWorkers().threads();
}
BENCHMARK(BM_AnalyseEveryDiscard)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora
