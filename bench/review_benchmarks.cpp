// Speed of the review of one hand: every decision of seat 0 judged at the
// standard level on a pool of two workers, as "复盘" and velmora review do
// it. The hands are eight self-play hands (seed 1, played with fewer
// samples to keep the set-up short: the positions are ordinary ones). Run
// pinned to two cores (taskset -c 0,1) to read the two-core figure; the
// aim is at most 5 s a hand.
#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

#include "tests/reference/generated_tables.h"
#include "engine/worker_pool.h"
#include "game/discard_evaluation.h"
#include "game/flow_context.h"
#include "game/headless_play.h"
#include "game/sampling.h"
#include "records/hand_review.h"
#include "records/mjai_log.h"
#include "tests/support/recording_table_view.h"

namespace velmora::records {
namespace {

const HandShapeTables& Tables() { return reference::GeneratedTables(); }

// A match of eight self-play hands, as a log reads back.
const std::vector<LoggedEvent>& Match() {
  static std::vector<LoggedEvent> events = [] {
    GameState state;
    for (SeatRecord& seat : state.seats) seat.level.samplesPerWorker = 1000;
    WorkerPool pool(WorkerPool::DefaultThreads());
    WorkerBlocks blocks(1000);
    DiscardEvaluator evaluator(Tables(), blocks, &pool);
    RecordingTableView view;
    FlowContext flow(state, view, evaluator, Tables(), SeedSequence(1), "");
    std::vector<LoggedEvent> logged;
    flow.events.Subscribe([&logged](const GameEvent& event) {
      logged.push_back({static_cast<int>(logged.size()) + 1, event});
    });
    EngineUserPlayer player;
    for (int hand = 0; hand < kHandsPerMatch; ++hand) PlayHand(flow, player);
    return logged;
  }();
  return events;
}

void BM_ReviewHand(benchmark::State& state) {
  const std::vector<LoggedEvent>& events = Match();
  ReviewOptions options;
  options.seed = 5;
  options.onlyHand = static_cast<int>(state.range(0));
  WorkerPool pool(2);
  WorkerBlocks blocks(options.samplesPerWorker);
  DiscardEvaluator evaluator(Tables(), blocks, &pool);
  int decisions = 0;
  double cpuSeconds = 0;
  for (auto _ : state) {
    const std::clock_t start = std::clock();
    const ReviewResult review = ReviewLog(events, Tables(), evaluator, options);
    cpuSeconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    decisions = static_cast<int>(review.decisions.size());
    benchmark::DoNotOptimize(review.summary.totalLoss);
  }
  state.counters["decisions"] = decisions;
  // Processor time of every thread: on a machine shared with other work
  // the wall clock of two pinned cores says little, while this divided by
  // two is what two cores of its own would take (the passes keep both busy).
  state.counters["cpu_seconds"] = cpuSeconds / static_cast<double>(state.iterations());
  state.counters["seconds_per_decision"] =
      benchmark::Counter(static_cast<double>(decisions) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReviewHand)->DenseRange(1, kHandsPerMatch)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace velmora::records
