// The quiz engine as the user meets it: how long the quiz button takes to
// put a problem on screen. Without searching ahead every click waits for a
// whole search; with it, the next problem is searched while the user looks
// at the last one, here for a user who answers in 3 s.
#include <benchmark/benchmark.h>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/reference/generated_tables.h"
#include "analysis/quiz.h"
#include "analysis/quiz_prefetcher.h"
#include "tests/support/test_workers.h"

namespace velmora::train {
namespace {

using Clock = std::chrono::steady_clock;

const HandShapeTables& Tables() { return reference::GeneratedTables(); }

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Busy time of the cores this process may run on, every process's, from
// the kernel's per-core counters in /proc/stat.
double BusySecondsOfOurCores() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return 0;
  std::ifstream stat("/proc/stat");
  double ticks = 0;
  for (std::string line; std::getline(stat, line);) {
    int core = -1;
    unsigned long long user, nice, system, idle, iowait, irq, softirq, steal;
    if (std::sscanf(line.c_str(), "cpu%d %llu %llu %llu %llu %llu %llu %llu %llu", &core, &user, &nice, &system,
                    &idle, &iowait, &irq, &softirq, &steal) == 9 &&
        core >= 0 && core < CPU_SETSIZE && CPU_ISSET(core, &allowed))
      ticks += static_cast<double>(user + nice + system + irq + softirq + steal);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Processor time of the whole process, every thread: on a shared machine
// the wall time of a search says more about the neighbours than about it.
double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + 1e-6 * (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// How much of the machine other processes took while a benchmark ran: the
// busy time of this process's cores, less its own, per second of the run,
// in cores. 0 on a quiet machine; near the number of cores when the
// neighbours kept them busy, and then the latencies say more about them.
class NeighbourLoad {
 public:
  NeighbourLoad() : start_(Clock::now()), busy_(BusySecondsOfOurCores()), own_(ProcessorSeconds()) {}
  double Cores() const {
    const double wall = Seconds(Clock::now() - start_);
    const double others = (BusySecondsOfOurCores() - busy_) - (ProcessorSeconds() - own_);
    return wall > 0 ? std::max(0.0, others) / wall : 0;
  }

 private:
  Clock::time_point start_;
  double busy_, own_;
};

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
  WorkerPool& pool = TestWorkers();
  PlayoutRules rules;
  std::vector<double> latencies;
  uint64_t seed = 1000;
  const double processorStart = ProcessorSeconds();
  const NeighbourLoad neighbours;
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(engine.Run(seed++, rules, &pool));
    latencies.push_back(Seconds(Clock::now() - start));
    state.SetIterationTime(latencies.back());
  }
  ReportLatencies(state, latencies);
  // What one search costs the processors; divided by the cores, the wall
  // time of a search on an otherwise idle machine.
  state.counters["cpu_s_per_search"] = (ProcessorSeconds() - processorStart) / latencies.size();
  state.counters["threads"] = pool.threads();
  state.counters["neighbour_cores"] = neighbours.Cores();
}
BENCHMARK(BM_QuizRequestWithoutLookAhead)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The window's way: the first problem is searched at the first click, and
// later ones while the user spends `think` seconds on each, up to
// kQuizProblemsAhead ahead.
void BM_QuizRequestWithLookAhead(benchmark::State& state) {
  const auto think = std::chrono::milliseconds(state.range(0));
  const int requests = static_cast<int>(state.range(1));
  QuizEngine engine(Tables());
  QuizPrefetcher prefetcher(engine, TestWorkers());
  PlayoutRules rules;
  for (auto _ : state) {
    const NeighbourLoad neighbours;
    const double processorStart = ProcessorSeconds();
    std::vector<double> latencies;
    // The longest wait for a problem that was ready when asked for: the
    // taking alone, which nothing but the threads' scheduling can slow.
    double readyLongest = 0;
    uint64_t seed = 1000;
    prefetcher.Prepare(seed, rules);  // at the first click
    for (int r = 0; r < requests; ++r) {
      const auto start = Clock::now();
      const bool ready = prefetcher.Ready();
      benchmark::DoNotOptimize(prefetcher.Take());
      latencies.push_back(Seconds(Clock::now() - start));
      if (ready) readyLongest = std::max(readyLongest, latencies.back());
      std::this_thread::sleep_for(think);
    }
    prefetcher.Stop();
    double total = 0;
    for (double s : latencies) total += s;
    state.SetIterationTime(total / requests);
    ReportLatencies(state, latencies);
    state.counters["ready_max_s"] = readyLongest;
    state.counters["neighbour_cores"] = neighbours.Cores();
    // The searches' processor time over the run, in cores.
    state.counters["own_cores"] = (ProcessorSeconds() - processorStart) / (requests * Seconds(think) + total);
  }
}
BENCHMARK(BM_QuizRequestWithLookAhead)
    ->Args({3000, 30})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora::train
