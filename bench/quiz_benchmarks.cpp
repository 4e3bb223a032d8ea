// The quiz engine as the user meets it: how long the quiz button takes to
// put a problem on screen. Without searching ahead every click waits for a
// whole search; with it, the next problem is searched while the user looks
// at the last one, here for a user who answers in 3 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/table_generator.h"
#include "train/core/quiz.h"
#include "train/core/quiz_prefetcher.h"

namespace velmora::train {
namespace {

using Clock = std::chrono::steady_clock;

const HandShapeTables& Tables() {
  static HandShapeTables tables = [] {
    HandShapeTables t;
    GenerateHandShapeTables(t);
    return t;
  }();
  return tables;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void ReportLatencies(benchmark::State& state, std::vector<double> latencies) {
  std::sort(latencies.begin(), latencies.end());
  const auto at = [&](double share) {
    return latencies[std::min(latencies.size() - 1, static_cast<size_t>(share * latencies.size()))];
  };
  state.counters["requests"] = static_cast<double>(latencies.size());
  state.counters["median_s"] = at(0.5);
  state.counters["p90_s"] = at(0.9);
  state.counters["max_s"] = latencies.back();
  state.counters["within_0.1s"] =
      double(std::count_if(latencies.begin(), latencies.end(), [](double s) { return s <= 0.1; })) /
      latencies.size();
}

// Each click searches its problem then and there.
void BM_QuizRequestWithoutLookAhead(benchmark::State& state) {
  QuizEngine engine(Tables());
  WorkerPool pool;
  PlayoutRules rules;
  std::vector<double> latencies;
  uint64_t seed = 1000;
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(engine.Run(seed++, rules, &pool));
    latencies.push_back(Seconds(Clock::now() - start));
    state.SetIterationTime(latencies.back());
  }
  ReportLatencies(state, latencies);
}
BENCHMARK(BM_QuizRequestWithoutLookAhead)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The window's way: the first problem is searched at the first click, and
// each later one while the user spends `think` seconds on the one before.
void BM_QuizRequestWithLookAhead(benchmark::State& state) {
  const auto think = std::chrono::milliseconds(state.range(0));
  const int requests = static_cast<int>(state.range(1));
  QuizEngine engine(Tables());
  QuizPrefetcher prefetcher(engine);
  PlayoutRules rules;
  for (auto _ : state) {
    std::vector<double> latencies;
    uint64_t seed = 1000;
    prefetcher.Prepare(seed, rules);
    for (int r = 0; r < requests; ++r) {
      const auto start = Clock::now();
      benchmark::DoNotOptimize(prefetcher.Take());
      latencies.push_back(Seconds(Clock::now() - start));
      prefetcher.Prepare(++seed, rules);
      std::this_thread::sleep_for(think);
    }
    prefetcher.Stop();
    double total = 0;
    for (double s : latencies) total += s;
    state.SetIterationTime(total / requests);
    ReportLatencies(state, latencies);
  }
}
BENCHMARK(BM_QuizRequestWithLookAhead)
    ->Args({3000, 30})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::train
