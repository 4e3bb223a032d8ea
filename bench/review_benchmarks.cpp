// Speed of the review of one hand (and, last, of replaying a long log): every decision of seat 0 judged at the
// standard level on a pool of two workers, as "复盘" and velmora review do
// it. The hands are eight self-play hands (seed 1, played with fewer
// samples to keep the set-up short: the positions are ordinary ones). Run
// pinned to two cores (taskset -c 0,1) to read the two-core figure; the
// aim is at most 5 s a hand.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <ctime>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/reference/generated_tables.h"
#include "engine/worker_pool.h"
#include "players/discard_evaluation.h"
#include "game/flow_context.h"
#include "game/headless_play.h"
#include "players/engine_player.h"
#include "players/sampling.h"
#include "records/hand_replay.h"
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
    FlowContext flow(state, view, Tables(), SeedSequence(1), "");
    EngineSeats engines(flow, evaluator);
    std::vector<LoggedEvent> logged;
    flow.events.Subscribe([&logged](const GameEvent& event) {
      logged.push_back({static_cast<int>(logged.size()) + 1, event});
    });
    SeatedUserPlayer player;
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

// A log of `copies` matches, each the same eight hands, made as it is read
// so that the log itself takes no memory.
class RepeatedLog : public std::streambuf {
 public:
  RepeatedLog(std::string match, int64_t copies) : match_(std::move(match)), left_(copies) {}

 protected:
  int_type underflow() override {
    if (left_-- <= 0) return traits_type::eof();
    setg(match_.data(), match_.data(), match_.data() + match_.size());
    return traits_type::to_int_type(match_[0]);
  }

 private:
  std::string match_;
  int64_t left_;
};

// Replaying a long log, as velmora replay --check does: read a line at a
// time, each hand checked and let go at its end. max_rss_mb (the process's
// peak so far, the cases run from the shortest log) stays where the
// shortest left it however long the log: memory does not grow with it.
void BM_ReplayLongLog(benchmark::State& state) {
  std::ostringstream text;
  MjaiLogWriter writer(text);
  for (const LoggedEvent& logged : Match()) writer.Write(logged.event);
  const std::string match = text.str();
  const int64_t matches = state.range(0);
  int64_t lines = 0;
  for (auto _ : state) {
    RepeatedLog buffer(match, matches);
    std::istream in(&buffer);
    MjaiLogReader reader(in);
    int hands = 0;
    const ReplayResult replay = ReplayLog([&reader](LoggedEvent& event) { return reader.Next(event); }, Tables(),
                                          [&hands](const ReplayedHand&) { ++hands; });
    if (!replay.ok || reader.failed() || hands != matches * kHandsPerMatch) state.SkipWithError("the log was refused");
    lines = reader.line();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["lines_per_second"] =
      benchmark::Counter(static_cast<double>(lines) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["max_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_ReplayLongLog)->Arg(10)->Arg(300)->Arg(3000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace velmora::records
