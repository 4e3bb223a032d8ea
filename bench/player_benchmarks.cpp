// How long the expert (高手) thinks: every decision of four expert seats
// over whole matches, with the evaluator on a pool of two workers as in the
// game (the expert plays no playouts, so one core does its work). The
// counters give the 50th, 90th and 99th percentiles and the longest of
// those decisions, in seconds; the goal is 0.3 s at the 90th.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "tests/reference/generated_tables.h"
#include "engine/worker_pool.h"
#include "players/discard_evaluation.h"
#include "game/headless_play.h"
#include "game/silent_table_view.h"
#include "players/sampling.h"
#include "players/seated_players.h"

namespace velmora {
namespace {

const HandShapeTables& Tables() { return reference::GeneratedTables(); }

// A seat player that times every decision of the one it stands for.
class TimedPlayer : public SeatPlayer {
 public:
  TimedPlayer(SeatPlayer& player, std::vector<double>& seconds) : player_(player), seconds_(seconds) {}
  template <typename Decide>
  auto Timed(Decide decide) {
    const auto start = std::chrono::steady_clock::now();
    auto answer = decide();
    seconds_.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return answer;
  }
  TileCode ChooseDiscard(const SeatView& view) override {
    return Timed([&] { return player_.ChooseDiscard(view); });
  }
  ClaimDecision DecideNextSeatClaim(const SeatView& view, int discarder, TileCode t, int32_t options) override {
    return Timed([&] { return player_.DecideNextSeatClaim(view, discarder, t, options); });
  }
  ClaimDecision DecideFarClaim(const SeatView& view, int discarder, TileCode t) override {
    return Timed([&] { return player_.DecideFarClaim(view, discarder, t); });
  }
  bool Evaluates() const override { return player_.Evaluates(); }

 private:
  SeatPlayer& player_;
  std::vector<double>& seconds_;
};

void BM_ExpertDecision(benchmark::State& state) {
  const bool valueRules = state.range(0) == 1;
  WorkerPool pool(2);
  WorkerBlocks blocks(kStandardEngineLevel.samplesPerWorker);
  DiscardEvaluator evaluator(Tables(), blocks, &pool);
  std::vector<double> seconds;
  uint64_t seed = 2026;
  for (auto _ : state) {
    GameState game;
    if (valueRules) game.rules.FlushRule = game.rules.AllPungsRule = 1;
    SilentTableView view;
    FlowContext flow(game, view, Tables(), SeedSequence(seed++), "");
    SeatedPlayers players(flow, evaluator);
    std::vector<TimedPlayer> timed;
    timed.reserve(kSeatCount);
    for (int seat = 0; seat < kSeatCount; ++seat) {
      players.Seat(seat, *FindPlayerKind("expert"), kStandardEngineLevel);
      timed.emplace_back(players.at(seat), seconds);
      if (seat != kEastSeat) flow.players[seat] = &timed.back();
    }
    SeatAtPrompts east(timed[kEastSeat]);
    for (int hand = 0; hand < kHandsPerMatch; ++hand) PlayHand(flow, east);
  }
  std::sort(seconds.begin(), seconds.end());
  auto percentile = [&](double p) { return seconds[static_cast<size_t>(p * (seconds.size() - 1))]; };
  state.counters["decisions"] = static_cast<double>(seconds.size());
  state.counters["p50_s"] = percentile(0.5);
  state.counters["p90_s"] = percentile(0.9);
  state.counters["p99_s"] = percentile(0.99);
  state.counters["max_s"] = seconds.back();
}
// Arg 0: the default rules; 1: with the flush and all-pungs rules. Ten
// matches each (some 3,000 decisions).
BENCHMARK(BM_ExpertDecision)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace velmora
