/*
 * Plays headless matches from fixed seeds and turns possible throws into examples for the danger
 * model, then measures a fitted model on matches beyond its training range. PlayDangerMatch runs
 * one match with a ThrowWatcher subscribed to its events, and the watcher calls a sink for a
 * discard that could be won on. Counting and evaluation share this path through ForEachMatch and
 * differ in the sink: one tallies cells per worker, the other stores forecasts per match. The fit
 * sits between them, taking the merged counts and recording the run whose numbers the evaluation
 * needs.
 */
#include "players/danger_training.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "engine/random.h"
#include "players/baseline_player.h"
#include "players/discard_evaluation.h"
#include "game/flow_context.h"
#include "game/headless_play.h"
#include "game/rule_word.h"
#include "players/sampling.h"
#include "game/silent_table_view.h"
#include "players/danger_table.h"
#include "players/engine_player.h"

namespace velmora {

namespace {

// The ridge of the fit: a prior worth about one example per weight, which
// only matters for the cells the hands hardly reach.
constexpr double kRidge = 1.0;

// Watches a flow's events: keeps every seat's view and hands each throw
// to the sink before the views take it.
class ThrowWatcher {
 public:
  ThrowWatcher(const FlowContext& flow, const DangerThrowSink& sink)
      : flow_(flow), sink_(sink), views_{SeatView(0), SeatView(1), SeatView(2), SeatView(3)} {}

  void operator()(const GameEvent& event) {
    if (event.kind == GameEventKind::Discard && event.seat >= 0 && event.seat < kSeatCount) {
      // This is the thrower's view from before the discard, so the features describe the table as
      // it stood when the tile was chosen; the loop that applies the event must stay after the
      // sink.
      const SeatView& view = views_[event.seat];
      if (DiscardCanBeWonOn(view)) {
        const std::array<bool, 35> kinds = ThrowableKinds(view);
        std::array<uint8_t, 35> completes{};
        // The other seats' hands do not move with this throw: the table
        // already shows the tile on the row, and their tiles as they were.
        for (TileCode k = 1; k <= kKindCount; ++k) {
          // Each kind the thrower could have chosen is examined, not just the one it threw, so one
          // discard can yield many examples.
          if (!kinds[k]) continue;
          // Bit s of the mask stands for seat s: hands of seats 1 and 3 completing give 2 + 8 =
          // 10.
          for (int seat = 0; seat < kSeatCount; ++seat)
            if (seat != event.seat && CompletesWith(flow_, seat, k)) completes[k] |= static_cast<uint8_t>(1 << seat);
        }
        sink_(view, kinds, completes);
      }
    }
    for (SeatView& view : views_) view.Apply(event);
  }

 private:
  const FlowContext& flow_;
  const DangerThrowSink& sink_;
  std::array<SeatView, kSeatCount> views_;
};

// Runs play(match) for every match in `matches` on the workers, one block a
// worker (at most one a match), each block with its index for its own
// state; reports progress from the calling thread. The first fault stops
// the run and is thrown again here.
void ForEachMatch(const std::vector<int32_t>& matches, WorkerPool& workers,
                  const std::function<void(int thread, size_t slot, int32_t match)>& play,
                  const DangerProgress& progress) {
  std::atomic<size_t> next{0}, done{0};
  std::exception_ptr fault;
  std::mutex faultLock;
  auto work = [&](int thread) {
    // Workers draw slots from one shared counter, so a long match holds up just its own worker and
    // no slot is played twice.
    for (size_t slot; (slot = next++) < matches.size();) {
      try {
        play(thread, slot, matches[slot]);
      } catch (...) {
        std::lock_guard<std::mutex> hold(faultLock);
        if (!fault) fault = std::current_exception();
        // Moving the counter to the end lets the other workers finish the match in hand and then
        // find nothing left.
        next = matches.size();
      }
      ++done;
    }
  };
  // An empty list still gives one block, which finds no slot and returns.
  const int blocks = std::max(1, std::min<int>(workers.threads(), static_cast<int>(matches.size())));
  // The calling thread reports while the workers play.
  auto shown = std::chrono::steady_clock::now();
  WorkerPool::WaitCallback wait;
  if (progress)
    wait = [&](int, int) {
      if (std::chrono::steady_clock::now() - shown <= std::chrono::seconds(10)) return;
      progress(static_cast<int64_t>(done), static_cast<int64_t>(matches.size()));
      shown = std::chrono::steady_clock::now();
    };
  workers.Run(blocks, work, wait);
  if (fault) std::rethrow_exception(fault);
}

// The seat the first completing hand belongs to, in turn order after the thrower.
int WinnerOf(int thrower, uint8_t completes) {
  // With thrower 2 and the hands of seats 0 and 1 complete, seat 3 is tried first, then seat 0,
  // which is returned.
  for (int step = 1; step < kSeatCount; ++step) {
    const int seat = (thrower + step) % kSeatCount;
    if (completes & (1 << seat)) return seat;
  }
  return -1;
}

double ThrowLoss(double p, bool dealtIn) {
  // Clamping keeps the logarithm finite: a certain but wrong forecast costs about 27.6 instead of
  // infinity. A forecast of 0.05 costs about 3.0 if dealt in and 0.05 if not.
  p = std::clamp(p, 1e-12, 1 - 1e-12);
  return dealtIn ? -std::log(p) : -std::log(1 - p);
}

}  // namespace

DangerTrainingRun DangerRunSetup::Run() const {
  return {static_cast<uint32_t>(PackRuleWord(rules)), seed, matches, engineSeats, samples};
}

DangerRunSetup DangerRunSetup::FromRun(const DangerTrainingRun& run) {
  DangerRunSetup setup;
  setup.rules = UnpackRuleWord(static_cast<RuleWord>(run.ruleWord));
  setup.seed = run.seed;
  setup.matches = run.matches;
  setup.engineSeats = run.engineSeats;
  setup.samples = run.samples;
  return setup;
}

void PlayDangerMatch(const DangerRunSetup& setup, int32_t index, const HandShapeTables& tables,
                     const DangerThrowSink& sink) {
  GameState state;
  state.rules = setup.rules;
  SilentTableView view;
  WorkerBlocks blocks(std::max(1, setup.samples));
  DiscardEvaluator evaluator(tables, blocks, nullptr);
  FlowContext flow(state, view, tables, SeedSequence(0), "");
  // Declared after flow because it refers to it, and the subscription refers to the watcher, so
  // both have to live until the last hand is played.
  ThrowWatcher watcher(flow, sink);
  flow.events.Subscribe([&watcher](const GameEvent& event) { watcher(event); });

  BaselineSeatPlayer baseline;
  std::vector<EngineSeatPlayer> engines;
  for (int seat = 0; seat < kSeatCount; ++seat)
    engines.emplace_back(evaluator, state.seats[seat].level, [&flow] { return flow.nextSeed(); });
  std::array<SeatPlayer*, kSeatCount> players{};
  for (int seat = 0; seat < kSeatCount; ++seat) players[seat] = &baseline;
  for (int j = 0; j < std::min(setup.engineSeats, kSeatCount); ++j) {
    // The engine seats rotate with the match: match 5 with two of them uses seats 1 and 2, so over
    // a long run the seats share the engine about evenly.
    const int seat = (index + j) % kSeatCount;
    // Pointers into engines are taken only once the seats have all been added, since growth of the
    // vector could move its elements.
    players[seat] = &engines[seat];
    state.seats[seat].level.samplesPerWorker = setup.samples;
  }
  for (int seat = 1; seat < kSeatCount; ++seat) flow.players[seat] = players[seat];
  SeatAtPrompts east(*players[0]);

  for (int32_t hand = 1; hand <= kHandsPerMatch; ++hand) {
    // The seed comes from the run's seed and the match and hand numbers alone; neither worker nor
    // shard enters into it.
    const uint64_t handSeed = Random::Mix(Random::Mix(setup.seed, static_cast<uint64_t>(index)), hand);
    flow.nextSeed = SeedSequence(handSeed);
    for (int seat = 0; seat < kSeatCount; ++seat) engines[seat].SetSeeds(SeedSequence(Random::Mix(handSeed, 1 + seat)));
    PlayHand(flow, east);
  }
}

DangerCounts CountDangerExamples(const DangerRunSetup& setup, int shard, int shards, const HandShapeTables& tables,
                                 WorkerPool& workers, const DangerProgress& progress) {
  std::vector<int32_t> matches;
  // Shards take matches in turn: shard 2 of 3 with 8 matches gets 1, 4 and 7.
  for (int32_t m = shard - 1; m < setup.matches; m += shards) matches.push_back(m);
  // One tally per worker index lets Add run without a lock; they are merged after the workers are
  // done.
  std::vector<DangerCounts> perThread(workers.threads());
  ForEachMatch(
      matches, workers,
      [&](int thread, size_t, int32_t match) {
        DangerCounts& counts = perThread[thread];
        PlayDangerMatch(setup, match, tables,
                        [&counts](const SeatView& view, const std::array<bool, 35>& kinds,
                                  const std::array<uint8_t, 35>& completes) {
                          ++counts.discards;
                          for (TileCode k = 1; k <= kKindCount; ++k) {
                            if (!kinds[k]) continue;
                            ++counts.throws;
                            // A tile counts as one deal-in however many hands it completes,
                            // whereas the loop below records an example for each opponent.
                            counts.dealIns += completes[k] != 0;
                            for (int seat = 0; seat < kSeatCount; ++seat)
                              if (seat != view.seat())
                                counts.Add(DangerCellKey(DangerFeaturesOf(view, seat, k)), completes[k] >> seat & 1);
                          }
                        });
      },
      progress);
  DangerCounts total;
  for (const DangerCounts& counts : perThread) total.Merge(counts);
  return total;
}

DangerModel FitDangerModel(const DangerRunSetup& setup, const DangerCounts& counts) {
  DangerModel model;
  // The run is stored in the model because EvaluateDangerModel rebuilds its setup from it and
  // starts after the last training match.
  model.run = setup.Run();
  model.discards = counts.discards;
  model.throws = counts.throws;
  model.dealIns = counts.dealIns;
  model.examples = counts.Examples();
  model.completions = counts.Completions();
  model.weights = FitDangerWeights(counts.SortedCells(), kRidge);
  return model;
}

DangerReport EvaluateDangerModel(const DangerModel& model, int32_t holdout, const HandShapeTables& tables,
                                 WorkerPool& workers, const DangerProgress& progress) {
  const DangerRunSetup setup = DangerRunSetup::FromRun(model.run);
  struct Throw {
    double model;
    double table;
    bool dealtIn;
    bool seatRight;
  };
  std::vector<int32_t> matches(holdout);
  // Held-out matches follow the training ones: after 1000 training matches a holdout of 200 covers
  // 1000 to 1199.
  std::iota(matches.begin(), matches.end(), setup.matches);
  // Each match's throws in its own slot, read in match order afterwards:
  // the figures never depend on which thread played what.
  std::vector<std::vector<Throw>> byMatch(matches.size());
  std::vector<int64_t> discards(matches.size(), 0);
  ForEachMatch(
      matches, workers,
      [&](int, size_t slot, int32_t match) {
        std::vector<Throw>& throws = byMatch[slot];
        PlayDangerMatch(setup, match, tables,
                        [&](const SeatView& view, const std::array<bool, 35>& kinds,
                            const std::array<uint8_t, 35>& completes) {
                          ++discards[slot];
                          for (TileCode k = 1; k <= kKindCount; ++k) {
                            if (!kinds[k]) continue;
                            const DangerEstimate learned = Danger(model, view, k);
                            // Where several hands complete, only the first in turn order counts,
                            // so naming another of them is scored as wrong.
                            const int winner = WinnerOf(view.seat(), completes[k]);
                            throws.push_back({learned.probability, HandTableDanger(view, k).probability,
                                              completes[k] != 0, winner >= 0 && winner == learned.seat});
                          }
                        });
      },
      progress);

  DangerReport report;
  report.firstMatch = setup.matches;
  report.matches = holdout;
  report.baseRate = model.BaseRate();
  std::vector<Throw> all;
  for (const std::vector<Throw>& throws : byMatch) all.insert(all.end(), throws.begin(), throws.end());
  report.throws = static_cast<int64_t>(all.size());
  report.discards = std::accumulate(discards.begin(), discards.end(), int64_t{0});
  if (all.empty()) return report;
  for (const Throw& t : all) {
    report.dealIns += t.dealtIn;
    report.seatRight += t.seatRight;
    report.logLossBase += ThrowLoss(report.baseRate, t.dealtIn);
    report.logLossTable += ThrowLoss(t.table, t.dealtIn);
    report.logLossModel += ThrowLoss(t.model, t.dealtIn);
  }
  const double n = static_cast<double>(all.size());
  report.logLossBase /= n;
  report.logLossTable /= n;
  report.logLossModel /= n;

  std::vector<size_t> order(all.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable, so throws with equal forecasts stay in match order and fall into the same deciles each
  // time.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return all[a].model < all[b].model; });
  for (size_t rank = 0; rank < order.size(); ++rank) {
    // Ranks split into ten near-equal groups: of 25 throws, ranks 0 to 2 go to row 0 and ranks 3
    // and 4 to row 1. Fewer than ten throws leave some rows empty, which the averaging below
    // skips.
    DangerReliabilityRow& row = report.deciles[rank * 10 / order.size()];
    ++row.throws;
    row.predicted += all[order[rank]].model;
    row.observed += all[order[rank]].dealtIn;
  }
  for (DangerReliabilityRow& row : report.deciles) {
    if (row.throws == 0) continue;
    row.predicted /= static_cast<double>(row.throws);
    row.observed /= static_cast<double>(row.throws);
  }
  return report;
}

}  // namespace velmora
