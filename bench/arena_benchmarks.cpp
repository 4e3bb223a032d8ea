// Speed of the arena: one duplicate match (32 hands) of the engine at a
// number of samples per worker against the baseline field. The counters
// give hands per minute of processor time: shards are independent
// processes, so two cores play twice that, whatever else shares the
// machine (the wall clock on a busy machine says nothing).
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "tests/reference/generated_tables.h"
#include "engine/worker_pool.h"
#include "players/discard_evaluation.h"
#include "players/sampling.h"
#include "records/arena_match.h"

namespace velmora::records {
namespace {

const HandShapeTables& Tables() { return reference::GeneratedTables(); }

void BM_ArenaMatch(benchmark::State& state) {
  ArenaSetup setup;
  std::string error;
  ParseArenaPolicy("engine:samples=" + std::to_string(state.range(0)), setup.challenger, error);
  ParseArenaPolicy("baseline", setup.field, error);
  setup.seed = 2026;
  WorkerPool pool(1);
  WorkerBlocks blocks(setup.challenger.level.samplesPerWorker);
  DiscardEvaluator evaluator(Tables(), blocks, &pool);
  int32_t match = 0;
  double cpuSeconds = 0;
  for (auto _ : state) {
    const std::clock_t start = std::clock();
    benchmark::DoNotOptimize(PlayArenaMatch(setup, match++, Tables(), evaluator));
    cpuSeconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  }
  const double hands = static_cast<double>(match) * kRotations * kHandsPerMatch;
  state.counters["hands_per_cpu_minute"] = hands * 60 / cpuSeconds;
  state.counters["hands_per_minute_on_2_cores"] = 2 * hands * 60 / cpuSeconds;
}
// 1000 samples in a few seconds; the standard level's 10000 in minutes.
BENCHMARK(BM_ArenaMatch)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace velmora::records
