// Speed of the engine's building blocks. `./run bench` runs these.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/completion.h"
#include "engine/table_generator.h"

namespace velmora {
namespace {

const HandShapeTables& Tables() {
  static HandShapeTables tables = [] {
    HandShapeTables t;
    GenerateHandShapeTables(t);
    return t;
  }();
  return tables;
}

// Random 14-tile hands dealt from a full set, as a playout sees them.
std::vector<TileCounts> RandomHands(int count, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<TileCounts> hands(count);
  for (TileCounts& hand : hands) {
    hand.fill(0);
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
    i = (i + 1) & (hands.size() - 1);
  }
  benchmark::DoNotOptimize(complete);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IsComplete)->Arg(0)->Arg(10)->Arg(30);

void BM_GenerateHandShapeTables(benchmark::State& state) {
  auto bytes = std::make_unique<uint8_t[]>(kHandShapeFileBytes);
  for (auto _ : state) {
    GenerateHandShapeTables(bytes.get());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GenerateHandShapeTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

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
    for (int32_t part : keys.k) sum += part;
    i = (i + 1) & (hands.size() - 1);
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeysOf);

}  // namespace
}  // namespace velmora
