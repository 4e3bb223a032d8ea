// Making the danger model's examples: seeded self-play matches, the engine
// in some seats and the baseline in the others, watched at every throw.
//
// At each discard the trainer takes the thrower's view just before it and,
// from the full table (which only the trainer may read), which other seats'
// hands complete on each kind the thrower could have thrown. Match m of a
// run deals hand h from Mix(Mix(seed, m), h) and seats the engine in seats
// m, m+1, ... (mod 4), so a match plays the same in any shard, on any
// thread; matches 0 .. matches-1 train, the ones after them are held out.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/hand_shape_tables.h"
#include "game/rule_settings.h"
#include "game/seat_view.h"
#include "players/danger_fit.h"
#include "players/danger_model.h"

namespace velmora {

struct DangerRunSetup {
  RuleSettings rules = kDefaultRuleSettings;
  uint64_t seed = 0;
  int32_t matches = 0;
  int32_t engineSeats = 1;
  int32_t samples = 200;

  DangerTrainingRun Run() const;
  static DangerRunSetup FromRun(const DangerTrainingRun& run);
};

// One throw as the trainer sees it: the thrower's view before it, the kinds
// it could throw, and for each kind the bit 1 << s of every other seat s
// whose hand completes on it.
using DangerThrowSink =
    std::function<void(const SeatView& view, const std::array<bool, 35>& kinds, const std::array<uint8_t, 35>& completes)>;

// Plays match `index` of the run on the calling thread, calling `sink` at
// every throw that could be won on. Throws std::logic_error if the flow
// ever stops without a question (a fault, not an outcome).
void PlayDangerMatch(const DangerRunSetup& setup, int32_t index, const HandShapeTables& tables,
                     const DangerThrowSink& sink);

// Reports matches done of a total, from the calling thread, now and then.
using DangerProgress = std::function<void(int64_t done, int64_t total)>;

// The counts of the run's training matches whose index is shard-1 modulo
// shards, played on `threads` threads. The same whatever the thread count.
DangerCounts CountDangerExamples(const DangerRunSetup& setup, int shard, int shards, const HandShapeTables& tables,
                                 int threads, const DangerProgress& progress = {});

// Fits the model on the counts of a whole run.
DangerModel FitDangerModel(const DangerRunSetup& setup, const DangerCounts& counts);

// The held-out figures of a model: the throws of `holdout` matches after the
// training ones, each predicted by the model, by the hand-written table and
// by the training base rate.
struct DangerReliabilityRow {
  int64_t throws = 0;
  double predicted = 0;  // mean model probability
  double observed = 0;   // share dealt in
};
struct DangerReport {
  int32_t firstMatch = 0;
  int32_t matches = 0;
  int64_t discards = 0;
  int64_t throws = 0;  // the tiles that could have been thrown at those discards
  int64_t dealIns = 0;
  double baseRate = 0;
  double logLossBase = 0;  // mean per throw, natural log
  double logLossTable = 0;
  double logLossModel = 0;
  int64_t seatRight = 0;  // deal-ins whose winner was the model's likeliest seat
  std::array<DangerReliabilityRow, 10> deciles{};
};
DangerReport EvaluateDangerModel(const DangerModel& model, int32_t holdout, const HandShapeTables& tables,
                                 int threads, const DangerProgress& progress = {});

}  // namespace velmora
