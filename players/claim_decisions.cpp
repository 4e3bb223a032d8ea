/*
 * Judges claims by sampled figures. The Judge functions draw one sampling into the input, then
 * evaluate the hand without the claim and the hand after each possible claim. The Choose functions
 * pick from those figures alone, without sampling, and the Decide functions join the two.
 * SampleUnseen must run before any evaluation, as the evaluations all read the rows it fills.
 */
#include "players/claim_decisions.h"

#include "game/prompt_state.h"

namespace velmora {
namespace {

// The hand after the claim, judged with its best discard.
ClaimTrial TryClaim(const DecisionInput& input, const TileCounts& own, TileCode t, ClaimChoice choice,
                    bool setFlags, DiscardEvaluator& evaluator) {
  // The judgement is read from evaluator.last(), so it must be taken before the evaluator judges
  // another hand.
  ClaimTrial trial{choice, kNoTile, {}};
  trial.discard = evaluator.EvaluateDiscards(input, CountsAfterClaim(own, t, choice, setFlags));
  trial.judgement = evaluator.last();
  return trial;
}

}  // namespace

// The claimed tile never enters the counts: only the two tiles it joins leave the hand. For a t of
// rank 5, ChowBelow takes ranks 3 and 4, ChowAround 4 and 6, ChowAbove 6 and 7. Nothing is checked
// here, so the caller must offer only claims the hand can make.
TileCounts CountsAfterClaim(TileCounts counts, TileCode t, ClaimChoice choice, bool setFlags) {
  switch (choice) {
    case ClaimChoice::ChowBelow: --counts[t - 2], --counts[t - 1]; break;
    case ClaimChoice::ChowAround: --counts[t - 1], --counts[t + 1]; break;
    case ClaimChoice::ChowAbove: --counts[t + 1], --counts[t + 2]; break;
    default: counts[t] -= 2; break;
  }
  if (setFlags) {
    counts[0] |= MeldFlagOf(t);
    // A chow ends any hand made of pungs only.
    if (choice != ClaimChoice::Pung) counts[0] &= ~kAllPungsFlag;
  }
  // Entry 0 is the meld word; adding 1 counts the new meld, with or without the flags.
  counts[0] += 1;
  return counts;
}

ClaimJudgements JudgeNextSeatClaims(DecisionInput& input, const TileCounts& own, TileCode t, int32_t options,
                                    DiscardEvaluator& evaluator, uint64_t seed) {
  SampleUnseen(input, seed, evaluator.blocks(), evaluator.workers());
  ClaimJudgements judged;
  judged.none = evaluator.EvaluateHand(input, own);
  // This order decides ties, since ChooseNextSeatClaim keeps the earlier of equal trials. The four
  // entries match the room in judged.trials.
  const struct {
    int32_t bit;
    ClaimChoice choice;
  } kOrder[] = {{kChowBelow, ClaimChoice::ChowBelow},
                {kChowAround, ClaimChoice::ChowAround},
                {kChowAbove, ClaimChoice::ChowAbove},
                {kPungOption, ClaimChoice::Pung}};
  for (const auto& option : kOrder)
    if (options & option.bit) judged.trials[judged.count++] = TryClaim(input, own, t, option.choice, true, evaluator);
  return judged;
}

// The one trial is always made, so DecideFarClaim can read trials[0] without looking at the count.
ClaimJudgements JudgeFarClaim(DecisionInput& input, const TileCounts& own, TileCode t, DiscardEvaluator& evaluator,
                              uint64_t seed) {
  SampleUnseen(input, seed, evaluator.blocks(), evaluator.workers());
  ClaimJudgements judged;
  judged.none = evaluator.EvaluateHand(input, own);
  judged.trials[judged.count++] = TryClaim(input, own, t, ClaimChoice::Pung, false, evaluator);
  return judged;
}

ClaimDecision DecideNextSeatClaim(DecisionInput& input, const TileCounts& own, TileCode t, int32_t options,
                                  DiscardEvaluator& evaluator, uint64_t seed) {
  const ClaimJudgements judged = JudgeNextSeatClaims(input, own, t, options, evaluator, seed);
  if (judged.count == 0) return {};
  return ChooseNextSeatClaim(judged.none, judged.trials, judged.count, t, input.level);
}

ClaimDecision DecideFarClaim(DecisionInput& input, const TileCounts& own, TileCode t, DiscardEvaluator& evaluator,
                             uint64_t seed) {
  const ClaimJudgements judged = JudgeFarClaim(input, own, t, evaluator, seed);
  return ChooseFarClaim(judged.none, judged.trials[0], t, input.level);
}

// Ready values come first, and cost is compared only when neither the hand as it stands nor any
// trial has one.
ClaimDecision ChooseNextSeatClaim(const HandJudgement& none, const ClaimTrial* trials, int count,
                                  TileCode t, const EngineLevel& level) {
  if (count == 0) return {};
  int best = 0;
  for (int i = 1; i < count; ++i)
    if (trials[i].judgement.readyValue > trials[best].judgement.readyValue) best = i;
  // The hand is already ready, so a claim must keep enough of its value: at a ratio of 9000, a
  // value of 200 needs at least 180.
  if (none.readyValue > 0) {
    if (trials[best].judgement.readyValue >= none.readyValue * level.readyClaimRatioPermyriad / 10000.0)
      return {trials[best].choice, trials[best].discard};
    return {};
  }
  if (trials[best].judgement.readyValue != 0) return {trials[best].choice, trials[best].discard};
  best = 0;
  for (int i = 1; i < count; ++i)
    if (trials[i].judgement.cost < trials[best].judgement.cost) best = i;
  // The cost must fall by the level's share: at a gain of 500, a no-claim cost of 40 allows a
  // claim costing at most 38.
  if (trials[best].judgement.cost > (1 - level.nextSeatGainPermyriad / 10000.0) * none.cost) return {};
  if (trials[best].choice == ClaimChoice::Pung && trials[best].discard == t) return {};
  return {trials[best].choice, trials[best].discard};
}

ClaimDecision ChooseFarClaim(const HandJudgement& none, const ClaimTrial& pung, TileCode t,
                             const EngineLevel& level) {
  // Tested before any figure, so the kong is taken whatever the ready values or costs are. It
  // names no discard.
  if (pung.discard == t) return {ClaimChoice::Kong, kNoTile};
  const ClaimDecision claim{ClaimChoice::Pung, pung.discard};
  if (none.readyValue > 0)
    return pung.judgement.readyValue >= none.readyValue * level.readyClaimRatioPermyriad / 10000.0
               ? claim
               : ClaimDecision{};
  if (pung.judgement.readyValue != 0) return claim;
  return pung.judgement.cost <= (1 - level.pungGainPermyriad / 10000.0) * none.cost ? claim
                                                                                     : ClaimDecision{};
}

}  // namespace velmora
