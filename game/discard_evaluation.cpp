/*
 * Judges hands by playing sampled rows to the end and picks a discard from the figures. PlayBlock
 * reduces one block of rows to two sums, Combine turns the sums of all blocks into a cost and a
 * ready value, and ChooseCandidate picks among the judged kinds. The rows in blocks_ must be
 * sampled before an evaluation starts. Tasks only read the game state and write to their own
 * result slot; lastCost and lastReadyValue are stored once all tasks are done. NoteDiscard later
 * moves the weights that settle close choices.
 */
#include "game/discard_evaluation.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/completion.h"
#include "engine/playout.h"

namespace velmora {
namespace {

PlayoutRules RulesOf(const GameState& state) {
  const RuleSwitches switches = state.rules.Switches();
  PlayoutRules rules;
  rules.chowAllowed = switches.ChowAllowed != 0;
  rules.discardWinAllowed = switches.DiscardWinAllowed != 0;
  rules.flushRule = switches.FlushRule != 0;
  rules.allPungsRule = switches.AllPungsRule != 0;
  rules.wild = switches.WildTile;
  return rules;
}

}  // namespace

DiscardEvaluator::DiscardEvaluator(const HandShapeTables& tables, WorkerBlocks& blocks,
                                   WorkerPool* workers)
    : tables_(tables), blocks_(blocks), workers_(workers) {}

// Runs on worker threads for several blocks at once, so the context, hand and sums are locals and
// the result is returned rather than added to a shared total.
DiscardEvaluator::BlockResult DiscardEvaluator::PlayBlock(const GameState& state, int seat,
                                                          const TileCounts& counts,
                                                          int block) const {
  const EngineLevel& level = state.seats[seat].level;
  const PlayoutRules rules = RulesOf(state);
  PlayoutContext context(tables_, rules);
  context.depthLimit = state.PoolSize - 4;
  // 1.2 x the pool, computed in double and truncated, as the level says.
  const int budget = static_cast<int>(static_cast<double>(level.stepBudgetPermyriad) *
                                      state.PoolSize / 10000.0);
  // steps^exponent for every step a playout can report.
  double weight[kSampleRowStride + 32];
  // At the standard 1500 the exponent is 1.5, so a win in 4 steps is divided by 8 and one in 9
  // steps by 27: slow wins count for much less.
  const double exponent = level.stepExponentPermille / 1000.0;
  for (int steps = 1; steps < static_cast<int>(std::size(weight)); ++steps)
    weight[steps] = std::pow(static_cast<double>(steps), exponent);

  const PlayoutHand hand = PlayoutHand::FromCounts(counts, rules.wild);
  BlockResult result;
  const int samples = blocks_.samplesPerWorker();
  for (int row = 0; row < samples; ++row) {
    context.row = blocks_.Row(block, row);
    context.salt = blocks_.RowSalt(block, row);
    // The context is reused from row to row, so the budget and the multiplier are set again each
    // time. A multiplier still 0 after the playout means the row brought no win.
    context.bestSteps = budget;
    context.winMultiplier = 0;
    Playout<PlayoutVariant::Game>(context, hand, 0);
    if (context.winMultiplier != 0) {
      const double power = context.bestSteps < static_cast<int>(std::size(weight))
                               ? weight[context.bestSteps]
                               : std::pow(static_cast<double>(context.bestSteps), exponent);
      // A win with multiplier 2 in 4 steps adds 2 / 8 = 0.25 at exponent 1.5.
      result.costSum += context.winMultiplier / power;
      result.multiplierSum += context.winMultiplier;
    }
  }
  return result;
}

int DiscardEvaluator::ReadyCount(const GameState& state, const TileCounts& counts) const {
  const WildTile wild = state.rules.Switches().WildTile;
  TileCounts trial = counts;
  int ready = 0;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    // A kind already held kCopiesPerKind times has no further copy to complete the hand with.
    if (k == wild || trial[k] >= kCopiesPerKind) continue;
    ++trial[k];
    // Counts tiles, not kinds: a hand completed by two kinds with 2 and 4 copies unseen gives 6.
    if (IsComplete(trial, tables_, wild)) ready += state.UnseenCounts[k];
    --trial[k];
  }
  return ready;
}

HandJudgement DiscardEvaluator::Combine(const GameState& state, const TileCounts& counts,
                                        const BlockResult* results) const {
  const int samples = blocks_.samplesPerWorker();
  const int ready = ReadyCount(state, counts);
  double costSum = 0, readySum = 0;
  for (int block = 0; block < kWorkerBlocks; ++block) {
    const BlockResult& r = results[block];
    // With 10000 samples, a sum of 50 gives a block cost of 200. One block without a win makes the
    // whole hand's cost infinite, even if the other blocks won.
    costSum += r.costSum > 0 ? samples / r.costSum : std::numeric_limits<double>::infinity();
    readySum += ready * (static_cast<double>(r.multiplierSum) / samples);
  }
  // The factor 0.125 is one eighth, so it must change together with kWorkerBlocks.
  return {costSum * 0.125, readySum * 0.125};
}

// Callers read their results as soon as this returns, so all tasks must be finished by then.
// Without a pool they run in order on the calling thread and wait_ is not called.
void DiscardEvaluator::RunTasks(int tasks, const std::function<void(int)>& task) {
  if (workers_) {
    workers_->Run(tasks, task, wait_);
  } else {
    for (int i = 0; i < tasks; ++i) task(i);
  }
}

HandJudgement DiscardEvaluator::EvaluateHand(GameState& state, int seat, const TileCounts& counts) {
  BlockResult results[kWorkerBlocks];
  RunTasks(kWorkerBlocks, [&](int block) { results[block] = PlayBlock(state, seat, counts, block); });
  playouts_ += uint64_t(kWorkerBlocks) * blocks_.samplesPerWorker();
  HandJudgement judgement = Combine(state, counts, results);
  state.lastCost = judgement.cost;
  state.lastReadyValue = judgement.readyValue;
  return judgement;
}

TileCode DiscardEvaluator::EvaluateDiscards(GameState& state, int seat, const TileCounts& counts) {
  const WildTile wild = state.rules.Switches().WildTile;
  candidateCount_ = 0;
  // One hand per candidate, complete before the tasks start, since they read these concurrently.
  std::array<TileCounts, kKindCount> hands;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    if (counts[k] <= 0 || k == wild) continue;
    hands[candidateCount_] = counts;
    --hands[candidateCount_][k];
    candidates_[candidateCount_++].kind = k;
  }
  // Leaves before the task arithmetic, which divides by candidateCount_; lastCost and
  // lastReadyValue keep their earlier figures.
  if (candidateCount_ == 0) return kNoTile;

  std::vector<BlockResult> results(static_cast<size_t>(candidateCount_) * kWorkerBlocks);
  // Block by block: consecutive tasks read the same rows, which then stay
  // in the core's cache for every candidate.
  RunTasks(candidateCount_ * kWorkerBlocks, [&](int task) {
    // With 3 candidates, task 7 is block 2 of candidate 1 and writes slot 1 * 8 + 2 = 10. Tasks
    // run block by block, but results lie candidate by candidate, as Combine expects one hand's
    // blocks side by side.
    const int block = task / candidateCount_, candidate = task % candidateCount_;
    results[static_cast<size_t>(candidate) * kWorkerBlocks + block] =
        PlayBlock(state, seat, hands[candidate], block);
  });
  playouts_ += uint64_t(candidateCount_) * kWorkerBlocks * blocks_.samplesPerWorker();
  for (int i = 0; i < candidateCount_; ++i)
    candidates_[i].judgement = Combine(state, hands[i], &results[static_cast<size_t>(i) * kWorkerBlocks]);

  const EngineLevel& level = state.seats[seat].level;
  const int chosen = ChooseCandidate(candidates_.data(), candidateCount_,
                                     level.discardTolerancePermyriad / 10000.0,
                                     state.seats[seat].DiscardWeights);
  state.lastCost = candidates_[chosen].judgement.cost;
  state.lastReadyValue = candidates_[chosen].judgement.readyValue;
  return candidates_[chosen].kind;
}

// Both bands use strict comparisons, so `tolerance` must be above 0 for the best candidate to fall
// inside its own band.
int ChooseCandidate(const DiscardCandidate* candidates, int count, double tolerance,
                    const DiscardWeightTable& ownWeights) {
  double bestReady = 0;
  for (int i = 0; i < count; ++i) bestReady = std::max(bestReady, candidates[i].judgement.readyValue);
  int chosen = -1;
  if (bestReady > 0) {
    // Readiest shapes; among near-equal ones, the generally least useful kind.
    for (int i = 0; i < count; ++i) {
      // With tolerance 0.018 and a best value of 10, candidates above 9.82 stay in.
      if (!(candidates[i].judgement.readyValue > (1 - tolerance) * bestReady)) continue;
      // Uses the fixed base table, not the seat's own weights, so a ready seat's choice ignores
      // what others have thrown.
      if (chosen < 0 || BaseDiscardWeights[candidates[i].kind] > BaseDiscardWeights[candidates[chosen].kind])
        chosen = i;
    }
    return chosen;
  }
  // Cheapest shapes; among near-equal ones, what the table made safest.
  double bestCost = 100000;
  for (int i = 0; i < count; ++i) bestCost = std::min(bestCost, candidates[i].judgement.cost);
  for (int i = 0; i < count; ++i) {
    // A best cost of 100 admits costs below 101.8. If no cost is under 100000 the limit is 101800,
    // which an infinite cost never passes.
    if (!(candidates[i].judgement.cost < (1 + tolerance) * bestCost)) continue;
    if (chosen < 0 || ownWeights[candidates[i].kind] > ownWeights[candidates[chosen].kind]) chosen = i;
  }
  if (chosen >= 0) return chosen;
  // Nothing wins anywhere: the seat still throws something it holds.
  for (int i = 0; i < count; ++i)
    if (chosen < 0 || ownWeights[candidates[i].kind] > ownWeights[candidates[chosen].kind]) chosen = i;
  return chosen;
}

// Reads the tile from the end of the row, so call it once per discard, after the tile is put
// there. MoveDiscardWeights holds the same arithmetic, and the two must agree.
void NoteDiscard(GameState& state, int seat) {
  const SeatRecord& discarder = state.seats[seat];
  if (discarder.discardCount == 0) return;
  const TileCode t = discarder.discards[discarder.discardCount - 1];
  for (int step = 1; step < kSeatCount; ++step) {
    DiscardWeightTable& weights = state.seats[(seat + step) % kSeatCount].DiscardWeights;
    weights[t] += 100;
    // A thrown 14 also raises 11 and 17. The t < 30 test keeps out wind 34, whose last digit is 4
    // and whose partner 37 would lie past the table's 35 slots.
    if (t < 30 && t % 10 >= 4 && t % 10 <= 6) {
      weights[t - 3] += 50;
      weights[t + 3] += 50;
    }
  }
  DiscardWeightTable& own = state.seats[seat].DiscardWeights;
  for (TileCode k = 1; k <= kKindCount; ++k) own[k] *= 0.9;
}

}  // namespace velmora
