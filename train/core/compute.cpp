/*
 * Checks a position and works out the lines for its one or two picked discards. Compute loads the
 * position into the evaluator, counts the playouts to come, fills the rows once and then values
 * the discards in turn on those rows. The evaluator keeps state from call to call, so the order of
 * these steps matters.
 */
#include "compute.h"

namespace velmora::train {

const char* PositionProblem(const TrainingPosition& p) {
  int tiles = 0;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    tiles += p.hand[k];
    if (p.hand[k] < 0 || p.deadTiles[k] < 0) return "negative count";
    // Three in the hand and two dead make five, which is refused; exactly four passes.
    if (p.hand[k] + p.deadTiles[k] > kCopiesPerKind) return "more than four of a kind counting dead tiles";
  }
  if (tiles != 14) return "the hand must hold 14 tiles";
  if (p.firstDiscard == 0) return "no discard picked";
  for (TileCode discard : {p.firstDiscard, p.secondDiscard})
    if (discard != 0 && (discard < 1 || discard > kKindCount || p.hand[discard] == 0))
      return "a discard that is not in the hand";
  return "";
}

PlayoutRules TrainingRules(bool chowAllowed, bool discardWinAllowed, WildTile wild) {
  PlayoutRules rules;
  rules.chowAllowed = chowAllowed;
  rules.discardWinAllowed = discardWinAllowed;
  rules.wild = wild;
  return rules;
}

ComputeResult Compute(const TrainingPosition& position, const PlayoutRules& rules, uint64_t seed,
                      HandValueEvaluator& evaluator, WorkerPool* pool, const WorkerPool::WaitCallback& wait) {
  ComputeResult result;
  if (position.handSize != 14 || position.firstDiscard == 0) return result;
  evaluator.SetPosition(position.hand, position.deadTiles, rules.wild);

  // One progress count over the whole command: the playouts of each discard
  // that is not ready (a ready one is only counted).
  const int blocks = evaluator.BlockCount();
  int phases = 0;
  for (TileCode discard : {position.firstDiscard, position.secondDiscard}) {
    if (discard == 0) continue;
    evaluator.PrepareEvaluation(discard);
    if (!evaluator.RatedByWinningTiles()) ++phases;
  }
  int done = 0;
  const WorkerPool::WaitCallback phaseWait = [&](int finished, int) {
    // With 50 blocks per discard and neither ready, the second discard's tenth block reports 60 of
    // 100.
    if (wait) wait(done + finished, blocks * phases);
  };

  // The counting loop may have left the second discard prepared, so the first is prepared again.
  evaluator.PrepareEvaluation(position.firstDiscard);
  evaluator.FillSampleRows(seed);
  result.first = evaluator.HandValue(position.firstDiscard, rules, pool, phaseWait);
  result.firstLine = result.first.line;
  // WinningTiles takes no discard, so it is read before the evaluator moves on to the second.
  if (result.first.ready) result.firstWinning = evaluator.WinningTiles();
  if (!result.first.ready) done += blocks;
  if (position.secondDiscard != 0) {
    result.second = evaluator.HandValue(position.secondDiscard, rules, pool, phaseWait);
    result.secondLine = result.second.line;
    if (result.second.ready) result.secondWinning = evaluator.WinningTiles();
  }
  return result;
}

}  // namespace velmora::train
