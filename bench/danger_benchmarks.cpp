// Speed of the danger model: the danger of every tile a seat holds at one
// throw (what a player asks before each discard), and one training match
// (eight hands, one engine seat at 200 samples, three baseline seats)
// watched at every throw, in throws per processor-second.
#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

#include "tests/reference/generated_tables.h"
#include "players/danger_model.h"
#include "players/danger_training.h"

namespace velmora {
namespace {

const HandShapeTables& Tables() { return reference::GeneratedTables(); }

// The views of every throw of one seeded match.
const std::vector<SeatView>& ThrowViews() {
  static const std::vector<SeatView> views = [] {
    std::vector<SeatView> seen;
    DangerRunSetup setup;
    setup.seed = 2026;
    setup.matches = 1;
    PlayDangerMatch(setup, 0, Tables(),
                    [&seen](const SeatView& view, const std::array<bool, 35>&, const std::array<uint8_t, 35>&) {
                      seen.push_back(view);
                    });
    return seen;
  }();
  return views;
}

void BM_DangerOfEveryHeldTile(benchmark::State& state) {
  const std::vector<SeatView>& views = ThrowViews();
  size_t next = 0;
  for (auto _ : state) {
    const SeatView& view = views[next++ % views.size()];
    const std::array<bool, 35> kinds = ThrowableKinds(view);
    for (TileCode k = 1; k <= kKindCount; ++k)
      if (kinds[k]) benchmark::DoNotOptimize(Danger(view, k));
  }
}
BENCHMARK(BM_DangerOfEveryHeldTile);

void BM_DangerTrainingMatch(benchmark::State& state) {
  DangerRunSetup setup;
  setup.seed = 2026;
  setup.matches = 1000;
  int32_t match = 0;
  double cpuSeconds = 0;
  int64_t throws = 0;
  for (auto _ : state) {
    const std::clock_t start = std::clock();
    PlayDangerMatch(setup, match++, Tables(),
                    [&throws](const SeatView&, const std::array<bool, 35>& kinds, const std::array<uint8_t, 35>&) {
                      for (bool k : kinds) throws += k;
                    });
    cpuSeconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  }
  state.counters["throws_per_cpu_second"] = static_cast<double>(throws) / cpuSeconds;
}
BENCHMARK(BM_DangerTrainingMatch)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
}  // namespace velmora
