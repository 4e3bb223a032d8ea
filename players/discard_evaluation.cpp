#include "players/discard_evaluation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/completion.h"
#include "engine/playout.h"
#include "players/discard_band.h"

namespace velmora {
namespace {

PlayoutRules RulesOf(const RuleSettings& settings) {
  const RuleSwitches switches = settings.Switches();
  PlayoutRules rules;
  rules.chowAllowed = switches.ChowAllowed != 0;
  rules.discardWinAllowed = switches.DiscardWinAllowed != 0;
  rules.flushRule = switches.FlushRule != 0;
  rules.allPungsRule = switches.AllPungsRule != 0;
  rules.wild = switches.WildTile;
  return rules;
}

// 1.2 x the pool, computed in double and truncated, as the level says.
int FullBudget(const DecisionInput& input) {
  return static_cast<int>(static_cast<double>(input.level.stepBudgetPermyriad) * input.poolSize / 10000.0);
}

// The largest multiplier ScoreWin can give under these rules: a pure suit
// (8), or one suit with honours (4) times all pungs (4).
int LargestMultiplier(const PlayoutRules& rules) {
  if (rules.flushRule) return rules.allPungsRule ? 16 : 8;
  return rules.allPungsRule ? 4 : 1;
}

// Step budgets tried for the short pass, shortest first: every step where
// most wins fall, as one step more costs about a tenth more there.
constexpr auto kShortReaches = [] {
  std::array<int, 41> reaches{};
  for (int i = 0; i < 37; ++i) reaches[i] = 12 + i;
  const int longer[] = {56, 64, 80, 96};
  for (int i = 0; i < 4; ++i) reaches[37 + i] = longer[i];
  return reaches;
}();
// A candidate whose probe sum is this many times below the lead's is far
// behind: worth a short pass that may settle it without playing it out.
// Closer ones are judged in full with the lead, where they share its memo.
constexpr double kFarBehind = 1.045;
// A far candidate's short pass aims at a bound of the cost it must be shown
// to have, as a share of its probe's estimate of its cost, kept within
// [least, most]: below, the shortest budget settles it anyway; above, a
// short pass would cost nearly what a full one does.
constexpr double kShortReachLeast = 0.5;
constexpr double kShortReachMost = 0.93;
// The probe's rows only estimate what a budget's bound will reach on all
// rows: the budget chosen must reach this much more on the probe's.
constexpr double kShortReachRoom = 1.015;

}  // namespace

DiscardEvaluator::DiscardEvaluator(const HandShapeTables& tables, WorkerBlocks& blocks,
                                   WorkerPool* workers)
    : tables_(tables), blocks_(blocks), workers_(workers), memos_(kWorkerBlocks * kRowParts) {
  // Room for the most candidates a decision can have, written once now so
  // that no decision pays for the pages.
  ResetOutcomes(kMostCandidates);
}

DiscardEvaluator::StepWeights::StepWeights(const EngineLevel& level)
    : exponent_(level.stepExponentPermille / 1000.0) {
  for (int steps = 1; steps < static_cast<int>(std::size(table_)); ++steps)
    table_[steps] = std::pow(static_cast<double>(steps), exponent_);
}

double DiscardEvaluator::StepWeights::operator()(int steps) const {
  return steps < static_cast<int>(std::size(table_)) ? table_[steps]
                                                      : std::pow(static_cast<double>(steps), exponent_);
}

int DiscardEvaluator::PlayRows(const DecisionInput& input, const TileCounts* hands, const int* which,
                               int count, int block, int first, int end, const int* reaches, PlayoutMemo& memo) {
  const PlayoutRules rules = RulesOf(input.rules);
  PlayoutContext context(tables_, rules);
  context.depthLimit = input.poolSize - 4;
  // One hand has no other candidate to meet on its row. Nor do the far
  // candidates of a short pass, as a rule: their lines seldom meet, and
  // their budgets leave few calls with room enough to pay for the memo.
  if (count > 1 && reaches == nullptr) context.memo = &memo;
  const int budget = FullBudget(input);
  std::array<PlayoutHand, kKindCount> playing;
  std::array<RowOutcome*, kKindCount> outcomes;
  std::array<int, kKindCount> starts;
  for (int j = 0; j < count; ++j) {
    playing[j] = PlayoutHand::FromCounts(hands[which[j]], rules.wild);
    playing[j].Refresh(tables_, rules.wild);
    outcomes[j] = OutcomesOf(which[j]) + static_cast<size_t>(block) * blocks_.capacity();
    starts[j] = reaches ? std::min(reaches[j], budget) : budget;
  }
  int played = 0;
  for (int row = first; row < end; ++row) {
    context.UseRow(blocks_.Row(block, row));
    context.salt = blocks_.RowSalt(block, row);
    if (context.memo) context.memo->NextRow();
    for (int j = 0; j < count; ++j) {
      RowOutcome& outcome = outcomes[j][row];
      if (outcome.known) continue;
      context.bestSteps = starts[j];
      context.winMultiplier = 0;
      PlayoutFresh<PlayoutVariant::Game>(context, playing[j], 0);
      ++played;
      // Cutting makes a playout started below the full budget find exactly
      // the full playout's win whenever that win comes by its start budget.
      if (context.winMultiplier != 0 || starts[j] == budget)
        outcome = {static_cast<int16_t>(context.bestSteps), static_cast<uint8_t>(context.winMultiplier), true};
    }
  }
  return played;
}

void DiscardEvaluator::PlayCandidates(const DecisionInput& input, const TileCounts* hands,
                                      const int* which, int count, Pass pass) {
  if (count == 0) return;
  RunTasks(kWorkerBlocks * kRowParts, [&](int task) {
    const int block = task / kRowParts, part = task % kRowParts;
    const int first = pass.rowEnd * part / kRowParts, end = pass.rowEnd * (part + 1) / kRowParts;
    const int played = PlayRows(input, hands, which, count, block, first, end, pass.reaches, memos_[task]);
    playouts_.fetch_add(static_cast<uint64_t>(played), std::memory_order_relaxed);
  });
}

DiscardEvaluator::BlockResult DiscardEvaluator::SumBlock(const RowOutcome* outcomes,
                                                         const StepWeights& weights) const {
  BlockResult result;
  for (int row = 0; row < blocks_.samplesPerWorker(); ++row) {
    const RowOutcome& outcome = outcomes[row];
    if (outcome.multiplier == 0) continue;
    result.costSum += outcome.multiplier / weights(outcome.steps);
    result.multiplierSum += outcome.multiplier;
  }
  return result;
}

DiscardEvaluator::CostBounds DiscardEvaluator::Bounds(const RowOutcome* outcomes, double unknownTerm,
                                                      const StepWeights& weights) const {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const int samples = blocks_.samplesPerWorker();
  double lower = 0, upper = 0;
  for (int block = 0; block < kWorkerBlocks; ++block) {
    const RowOutcome* rows = outcomes + static_cast<size_t>(block) * blocks_.capacity();
    double known = 0;
    int unknown = 0;
    for (int row = 0; row < samples; ++row) {
      if (!rows[row].known) {
        ++unknown;
      } else if (rows[row].multiplier != 0) {
        known += rows[row].multiplier / weights(rows[row].steps);
      }
    }
    const double most = known + unknown * unknownTerm;
    lower += most > 0 ? samples / most : kInfinity;
    upper += known > 0 ? samples / known : kInfinity;
  }
  return {lower * 0.125, upper * 0.125};
}

int DiscardEvaluator::ReadyCount(const DecisionInput& input, const TileCounts& counts) const {
  const WildTile wild = input.rules.Switches().WildTile;
  TileCounts trial = counts;
  int ready = 0;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    if (k == wild || trial[k] >= kCopiesPerKind) continue;
    ++trial[k];
    if (IsComplete(trial, tables_, wild)) ready += input.unseen[k];
    --trial[k];
  }
  return ready;
}

HandJudgement DiscardEvaluator::Combine(const DecisionInput& input, const TileCounts& counts,
                                        const BlockResult* results) const {
  const int samples = blocks_.samplesPerWorker();
  const int ready = ReadyCount(input, counts);
  double costSum = 0, readySum = 0;
  for (int block = 0; block < kWorkerBlocks; ++block) {
    const BlockResult& r = results[block];
    costSum += r.costSum > 0 ? samples / r.costSum : std::numeric_limits<double>::infinity();
    readySum += ready * (static_cast<double>(r.multiplierSum) / samples);
  }
  return {costSum * 0.125, readySum * 0.125};
}

void DiscardEvaluator::RunTasks(int tasks, const std::function<void(int)>& task) {
  if (workers_) {
    workers_->Run(tasks, task, wait_, priority_);
  } else {
    for (int i = 0; i < tasks; ++i) task(i);
  }
}

void DiscardEvaluator::ResetOutcomes(int candidates) {
  const size_t size = static_cast<size_t>(candidates) * kWorkerBlocks * blocks_.capacity();
  if (outcomeCapacity_ < size) {
    outcomes_ = AllocateHugePageArray<RowOutcome>(size);
    outcomeCapacity_ = size;
  }
  std::uninitialized_fill_n(outcomes_.get(), size, RowOutcome{});
}

void DiscardEvaluator::JudgeFully(const DecisionInput& input, const TileCounts* hands,
                                  const std::vector<int>& which, const StepWeights& weights) {
  PlayCandidates(input, hands, which.data(), static_cast<int>(which.size()),
                 {blocks_.samplesPerWorker()});
  for (int i : which) {
    candidates_[i].judgement = JudgementOf(input, hands[i], OutcomesOf(i), weights);
    candidates_[i].depth = JudgementDepth::Full;
  }
}

HandJudgement DiscardEvaluator::JudgementOf(const DecisionInput& input, const TileCounts& counts,
                                            const RowOutcome* outcomes, const StepWeights& weights) const {
  BlockResult results[kWorkerBlocks];
  for (int block = 0; block < kWorkerBlocks; ++block)
    results[block] = SumBlock(outcomes + static_cast<size_t>(block) * blocks_.capacity(), weights);
  return Combine(input, counts, results);
}

// No candidate is ready: only costs matter, and only near the best one.
void DiscardEvaluator::JudgeCosts(const DecisionInput& input, const TileCounts* hands,
                                  const std::vector<int>& which, const StepWeights& weights) {
  if (which.empty()) return;
  const int samples = blocks_.samplesPerWorker();
  // A few rows of every candidate, played in full, tell the likeliest best
  // (the lead) and which candidates look clearly worse.
  const int probeRows = std::max(1, samples / 40);
  PlayCandidates(input, hands, which.data(), static_cast<int>(which.size()), {probeRows});
  std::vector<double> probe;
  size_t lead = 0;
  for (size_t j = 0; j < which.size(); ++j) {
    double sum = 0;
    for (int block = 0; block < kWorkerBlocks; ++block)
      sum += SumBlock(OutcomesOf(which[j]) + static_cast<size_t>(block) * blocks_.capacity(), weights).costSum;
    probe.push_back(sum);
    if (sum > probe[lead]) lead = j;
  }
  // The lead and every candidate close to it are judged in full together,
  // so that they share each row's memo. The far ones get short passes.
  std::vector<int> close, far;
  std::vector<double> farBehind;  // probe ratio lead / candidate of each far one
  for (size_t j = 0; j < which.size(); ++j) {
    const double ratio = probe[j] > 0 ? probe[lead] / probe[j] : std::numeric_limits<double>::infinity();
    if (j == lead || probe[lead] == 0 || ratio < kFarBehind) {
      close.push_back(which[j]);
    } else {
      far.push_back(which[j]);
      farBehind.push_back(ratio);
    }
  }
  JudgeFully(input, hands, close, weights);
  // Until played, all that is known of a far one is that it costs at least 0.
  for (int i : far) candidates_[i] = {candidates_[i].kind, {0, 0}, JudgementDepth::CostLowerBound};
  const double leadCost = candidates_[which[lead]].judgement.cost;
  if (!far.empty() && std::isfinite(leadCost)) {
    BoundFarCandidates(input, hands, far, farBehind, leadCost, probeRows, weights);
  } else {
    JudgeFully(input, hands, far, weights);
  }
  const double tolerance = input.level.DiscardTolerance();
  const DiscardWeightTable& ownWeights = input.ownWeights;
  // Whatever the probe foretold, bounds that leave the choice open are
  // replaced by full judgements until it is settled.
  for (;;) {
    const std::vector<int> unsettling =
        CandidatesUnsettlingTheBand(candidates_.data(), candidateCount_, tolerance, ownWeights);
    if (unsettling.empty()) break;
    JudgeFully(input, hands, unsettling, weights);
  }
}

void DiscardEvaluator::BoundFarCandidates(const DecisionInput& input, const TileCounts* hands,
                                          const std::vector<int>& far, const std::vector<double>& behind,
                                          double leadCost, int probeRows, const StepWeights& weights) {
  const EngineLevel& level = input.level;
  const double tolerance = level.DiscardTolerance();
  const DiscardWeightTable& ownWeights = input.ownWeights;
  // The choice if every far candidate were outside the band, and what
  // each far one must then be shown to cost at least (discard_band.h):
  // more than the band above the best when it ranks before that choice,
  // enough to keep the choice inside the band when it ranks after.
  double best = 100000;
  for (int i = 0; i < candidateCount_; ++i)
    if (candidates_[i].depth == JudgementDepth::Full) best = std::min(best, candidates_[i].judgement.cost);
  const int likely = ChoiceAmongJudged(candidates_.data(), candidateCount_, tolerance, best, ownWeights);
  // Each far candidate's budget is the shortest whose bound on its own
  // probe rows reaches what it must be shown to cost, as a share of what
  // they say it costs, with room for the probe's error; a bound that falls
  // short costs a full judgement, never a different choice.
  std::vector<int> shortOnes, reaches, fullOnes;
  for (size_t j = 0; j < far.size(); ++j) {
    const ShortReachCurve curve = ShortReaches(input, OutcomesOf(far[j]), probeRows, weights);
    const bool before = likely < 0 || RankedBefore(candidates_.data(), far[j], likely, ownWeights);
    const double needed = before ? (1 + tolerance) * best : candidates_[likely].judgement.cost / (1 + tolerance);
    const double wanted = std::clamp(needed / (leadCost * behind[j]), kShortReachLeast, kShortReachMost);
    int reach = 0;
    for (size_t b = 0; b < curve.size() && reach == 0; ++b)
      if (curve[b] >= wanted * kShortReachRoom) reach = kShortReaches[b];
    if (reach > 0) {
      shortOnes.push_back(far[j]);
      reaches.push_back(reach);
    } else {
      fullOnes.push_back(far[j]);
    }
  }
  PlayCandidates(input, hands, shortOnes.data(), static_cast<int>(shortOnes.size()),
                 {blocks_.samplesPerWorker(), reaches.data()});
  const double largest = LargestMultiplier(RulesOf(input.rules));
  for (size_t j = 0; j < shortOnes.size(); ++j) {
    const CostBounds bounds = Bounds(OutcomesOf(shortOnes[j]), largest / weights(reaches[j] + 1), weights);
    candidates_[shortOnes[j]] = {candidates_[shortOnes[j]].kind, {bounds.lower, 0},
                                 JudgementDepth::CostLowerBound};
  }
  JudgeFully(input, hands, fullOnes, weights);
}

DiscardEvaluator::ShortReachCurve DiscardEvaluator::ShortReaches(const DecisionInput& input,
                                                                 const RowOutcome* outcomes, int rowEnd,
                                                                 const StepWeights& weights) const {
  // Each block's wins are summed by their steps once, so that every budget
  // costs a pass over the steps only, not over the rows.
  static_assert(std::size(kShortReaches) == std::tuple_size_v<ShortReachCurve>);
  ShortReachCurve curve{};
  const int samples = rowEnd;
  const int budget = FullBudget(input);
  const double largest = LargestMultiplier(RulesOf(input.rules));
  ShortReachCurve lower{};
  double exact = 0;
  for (int block = 0; block < kWorkerBlocks; ++block) {
    const RowOutcome* rows = outcomes + static_cast<size_t>(block) * blocks_.capacity();
    std::array<double, kSampleRowStride + 32> gained{};
    std::array<int, kSampleRowStride + 32> won{};
    for (int row = 0; row < samples; ++row) {
      const RowOutcome& o = rows[row];
      if (o.multiplier == 0) continue;
      const size_t at = std::min<size_t>(static_cast<size_t>(o.steps), gained.size() - 1);
      gained[at] += o.multiplier / weights(o.steps);
      ++won[at];
    }
    double sum = 0, total = 0;
    int wins = 0;
    for (size_t s = 0; s < gained.size(); ++s) total += gained[s];
    exact += total > 0 ? samples / total : std::numeric_limits<double>::infinity();
    size_t s = 0;
    for (size_t b = 0; b < std::size(kShortReaches); ++b) {
      for (; s <= static_cast<size_t>(kShortReaches[b]) && s < gained.size(); ++s) {
        sum += gained[s];
        wins += won[s];
      }
      lower[b] += samples / (sum + (samples - wins) * largest / weights(kShortReaches[b] + 1));
    }
  }
  for (size_t b = 0; b < std::size(kShortReaches); ++b)
    curve[b] = kShortReaches[b] < budget && std::isfinite(exact) ? lower[b] / exact : 0;
  return curve;
}

HandJudgement DiscardEvaluator::EvaluateHand(const DecisionInput& input, const TileCounts& counts) {
  const StepWeights weights(input.level);
  ResetOutcomes(1);
  const int only = 0;
  PlayCandidates(input, &counts, &only, 1, {blocks_.samplesPerWorker()});
  const HandJudgement judgement = JudgementOf(input, counts, OutcomesOf(0), weights);
  last_ = judgement;
  return judgement;
}

TileCode DiscardEvaluator::EvaluateDiscards(const DecisionInput& input, const TileCounts& counts) {
  const WildTile wild = input.rules.Switches().WildTile;
  candidateCount_ = 0;
  std::array<TileCounts, kKindCount> hands;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    if (counts[k] <= 0 || k == wild) continue;
    hands[candidateCount_] = counts;
    --hands[candidateCount_][k];
    candidates_[candidateCount_++] = {k, {}, JudgementDepth::Full};
  }
  if (candidateCount_ == 0) return kNoTile;

  const EngineLevel& level = input.level;
  const StepWeights weights(level);
  ResetOutcomes(candidateCount_);
  std::vector<int> all, ready, unready;
  for (int i = 0; i < candidateCount_; ++i) {
    all.push_back(i);
    (ReadyCount(input, hands[i]) > 0 ? ready : unready).push_back(i);
  }
  if (judgeEvery_) {
    JudgeFully(input, hands.data(), all, weights);
  } else {
    JudgeFully(input, hands.data(), ready, weights);
    bool someReady = false;
    for (int i : ready) someReady |= candidates_[i].judgement.readyValue > 0;
    if (someReady) {
      // The others' ready value is 0 however their playouts go.
      for (int i : unready)
        candidates_[i] = {candidates_[i].kind, {std::numeric_limits<double>::quiet_NaN(), 0},
                          JudgementDepth::NotPlayed};
    } else {
      JudgeCosts(input, hands.data(), unready, weights);
    }
  }

  const int chosen = ChooseCandidate(candidates_.data(), candidateCount_,
                                     level.DiscardTolerance(),
                                     input.ownWeights);
  // Only when no cost is in the band can the choice fall on a bounded one.
  if (candidates_[chosen].depth != JudgementDepth::Full) JudgeFully(input, hands.data(), {chosen}, weights);
  last_ = candidates_[chosen].judgement;
  return candidates_[chosen].kind;
}

int ChooseCandidate(const DiscardCandidate* candidates, int count, double tolerance,
                    const DiscardWeightTable& ownWeights) {
  double bestReady = 0;
  for (int i = 0; i < count; ++i) bestReady = std::max(bestReady, candidates[i].judgement.readyValue);
  int chosen = -1;
  if (bestReady > 0) {
    // Readiest shapes; among near-equal ones, the generally least useful kind.
    for (int i = 0; i < count; ++i) {
      if (!(candidates[i].judgement.readyValue > (1 - tolerance) * bestReady)) continue;
      if (chosen < 0 || BaseDiscardWeights[candidates[i].kind] > BaseDiscardWeights[candidates[chosen].kind])
        chosen = i;
    }
    return chosen;
  }
  // Cheapest shapes; among near-equal ones, what the table made safest.
  double bestCost = 100000;
  for (int i = 0; i < count; ++i) bestCost = std::min(bestCost, candidates[i].judgement.cost);
  for (int i = 0; i < count; ++i) {
    if (!(candidates[i].judgement.cost < (1 + tolerance) * bestCost)) continue;
    if (chosen < 0 || ownWeights[candidates[i].kind] > ownWeights[candidates[chosen].kind]) chosen = i;
  }
  if (chosen >= 0) return chosen;
  // Nothing wins anywhere: the seat still throws something it holds.
  for (int i = 0; i < count; ++i)
    if (chosen < 0 || ownWeights[candidates[i].kind] > ownWeights[candidates[chosen].kind]) chosen = i;
  return chosen;
}

}  // namespace velmora
