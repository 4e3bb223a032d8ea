/*
 * Answers the user's request for advice by running the engine on the user's own seat and turning
 * its judgement into something to show. Suggest picks the path from the prompt: a discard goes
 * through EngineDiscardChoice and then ExplainDiscard, which reads the candidates that choice left
 * in the evaluator, so the two must run in that order with no other evaluation between them. A
 * claim goes through AdviseClaim, which judges passing against the offered claims. Seeds come from
 * the flow's own sequence.
 */
#include "players/suggestion.h"

#include <cmath>
#include <string>

#include "game/claim_resolution.h"
#include "players/sampling.h"
#include "game/seat_player.h"
#include "players/claim_decisions.h"
#include "players/engine_player.h"

namespace velmora {

namespace {

// Copies of each kind in sight besides the user's concealed tiles: every
// discard row and every meld on the table.
std::array<int8_t, 35> TilesInSight(const GameState& state) {
  std::array<int8_t, 35> seen{};
  for (const SeatRecord& seat : state.seats) {
    // The limits on index and kind keep empty or out-of-range entries from being counted.
    for (int k = 0; k < seat.discardCount && k < kDiscardRowCapacity; ++k)
      if (seat.discards[k] > 0 && seat.discards[k] <= kKindCount) ++seen[seat.discards[k]];
    for (int m = 0; m < seat.meldCount && m < 4; ++m)
      for (TileCode tile : seat.melds[m])
        if (tile > 0 && tile <= kKindCount) ++seen[tile];
  }
  return seen;
}

ClaimAdvice AdviseClaim(FlowContext& flow, DiscardEvaluator& evaluator) {
  GameState& state = flow.state;
  ClaimAdvice advice;
  const ClaimButtonSet offered = flow.offeredButtons;
  const PromptState prompt = state.promptState;
  // A win comes first and returns before any sampling, so it draws no seed. The tile is slot 13 of
  // the hand at the user's own draw, otherwise the discarder's last throw.
  if (offered & kWinButton) {
    advice.win = true;
    advice.tile = prompt == PromptState::OwnDrawPrompt ? state.seats[kUserSeat].hand[13]
                  : prompt == PromptState::LeftDiscardPrompt ? LastDiscard(state, kNorthSeat)
                                                              : LastDiscard(state, state.pendingDiscarder);
    return advice;
  }
  if (prompt == PromptState::OwnDrawPrompt) {
    // An engine seat declares a kong when its discard choice names the kind.
    advice.tile = state.kongCandidate;
    const TileCode choice = EngineDiscardChoice(flow, evaluator, kUserSeat);
    advice.choice = choice == state.kongCandidate ? ClaimChoice::Kong : ClaimChoice::None;
    // A discard is named only when the kong is declined; with a kong the field stays kNoTile.
    advice.discard = advice.choice == ClaimChoice::None ? choice : kNoTile;
    return advice;
  }
  const int discarder = prompt == PromptState::LeftDiscardPrompt ? kNorthSeat : state.pendingDiscarder;
  const TileCode t = LastDiscard(state, discarder);
  advice.tile = t;
  const EngineLevel& level = state.seats[kUserSeat].level;
  const SeatView& view = flow.seatViews[kUserSeat];
  DecisionInput input = DecisionInputOf(view, level);
  ClaimDecision decision;
  EvaluationScope scope(flow);
  const uint64_t seed = flow.nextSeed();
  if (prompt == PromptState::LeftDiscardPrompt) {
    // Chow options count only if the chow button is offered, and likewise the pung bit, so the
    // engine cannot advise a claim the user has no button for.
    const int32_t options =
        ((offered & kChowButton) ? state.chowOptions : 0) | ((offered & kPungButton) ? kPungOption : 0);
    const ClaimJudgements judged = JudgeNextSeatClaims(input, view.OwnCounts(), t, options, evaluator, seed);
    decision = ChooseNextSeatClaim(judged.none, judged.trials, judged.count, t, level);
    advice.without = judged.none;
    // The claim chosen, or when passing the best claim by the rule's own
    // order (ready value first, then cost).
    int best = -1;
    // Trials with (ready value, cost) of (0.2, 5), (0.2, 4) and (0.1, 1) give the second when
    // passing: the higher ready value wins, and cost only breaks the tie.
    for (int i = 0; i < judged.count; ++i) {
      const HandJudgement& trial = judged.trials[i].judgement;
      if (decision.choice != ClaimChoice::None) {
        if (judged.trials[i].choice == decision.choice) best = i;
      } else if (best < 0 || trial.readyValue > judged.trials[best].judgement.readyValue ||
                 (trial.readyValue == judged.trials[best].judgement.readyValue &&
                  trial.cost < judged.trials[best].judgement.cost)) {
        best = i;
      }
    }
    if (best >= 0) advice.with = judged.trials[best].judgement;
    // False when there was no trial to compare with, in which case advice.with keeps its default.
    advice.judged = best >= 0;
  } else {
    const ClaimJudgements judged = JudgeFarClaim(input, view.OwnCounts(), t, evaluator, seed);
    decision = ChooseFarClaim(judged.none, judged.trials[0], t, level);
    advice.without = judged.none;
    advice.with = judged.trials[0].judgement;
    advice.judged = true;
  }
  advice.choice = decision.choice;
  advice.discard = decision.discard;
  return advice;
}

}  // namespace

// Uses a temporary engine player at the seat's level, whatever kind of player is actually seated
// there.
TileCode EngineDiscardChoice(FlowContext& flow, DiscardEvaluator& evaluator, int seat) {
  EngineSeatPlayer engine(evaluator, flow.state.seats[seat].level, [&flow] { return flow.nextSeed(); });
  return SeatQuestions(flow, seat, engine).ChooseDiscard();
}

DiscardAdvice ExplainDiscard(const FlowContext& flow, const DiscardEvaluator& evaluator, TileCode choice) {
  const GameState& state = flow.state;
  DiscardAdvice advice;
  advice.tile = choice;
  TileCounts counts = SeatCounts(state, kUserSeat);
  // The hand is judged as it will be after the throw; the test keeps a kind not held from going
  // below zero.
  if (counts[choice] > 0) --counts[choice];
  const WildTile wild = state.rules.WildTile;
  advice.stepsToReady = std::max(0, StepsToReady(counts, wild));
  std::array<int8_t, 35> seen = TilesInSight(state);
  // The thrown copy has left counts but is still visible. Holding two of a kind with a third in a
  // discard row gives counts 1 and seen 2, still three copies accounted for.
  ++seen[choice];  // the copy about to be thrown
  advice.useful = UsefulTiles(counts, wild, seen);
  for (const UsefulTile& tile : advice.useful) advice.usefulLive += tile.live;

  int chosen = -1;
  for (int i = 0; i < evaluator.candidateCount(); ++i)
    if (evaluator.candidate(i).kind == choice) chosen = i;
  // Without a matching candidate the advice still carries the steps and useful tiles, but no
  // judgement or runner-up.
  if (chosen < 0) return advice;
  advice.judgement = evaluator.candidate(chosen).judgement;
  // The choice's own judgement decides how rivals are ranked: by highest ready value if it has
  // one, otherwise by lowest cost.
  const bool ready = advice.judgement.readyValue > 0;
  int runnerUp = -1;
  for (int i = 0; i < evaluator.candidateCount(); ++i) {
    const DiscardCandidate& other = evaluator.candidate(i);
    // Candidates not played out, or whose cost is NaN, have nothing to compare. A NaN taken as the
    // first runner-up would also stay there, since no cost tests as less than it.
    if (i == chosen || other.depth == JudgementDepth::NotPlayed || std::isnan(other.judgement.cost)) continue;
    const bool better = runnerUp < 0 ||
                        (ready ? other.judgement.readyValue > evaluator.candidate(runnerUp).judgement.readyValue
                               : other.judgement.cost < evaluator.candidate(runnerUp).judgement.cost);
    if (better) runnerUp = i;
  }
  if (runnerUp >= 0) {
    advice.runnerUp = evaluator.candidate(runnerUp).kind;
    advice.runnerUpJudgement = evaluator.candidate(runnerUp).judgement;
    // Tells the display that the runner-up's cost is a lower bound, not a full estimate.
    advice.runnerUpBound = evaluator.candidate(runnerUp).depth == JudgementDepth::CostLowerBound;
  }
  return advice;
}

namespace {

// The prompt is a discard and no evaluation runs.
Advice AdviseDiscard(FlowContext& flow, DiscardEvaluator& evaluator) {
  Advice advice;
  const TileCode choice = EngineDiscardChoice(flow, evaluator, kUserSeat);
  if (choice == kNoTile) {
    advice.reason = NoAdviceReason::OnlyWildTiles;
    return advice;
  }
  advice.kind = AdviceKind::Discard;
  advice.discard = ExplainDiscard(flow, evaluator, choice);
  return advice;
}

}  // namespace

TileCode SuggestDiscard(FlowContext& flow, DiscardEvaluator& evaluator) {
  if (flow.evaluating || flow.state.promptState != PromptState::DiscardPrompt) return kNoTile;
  const Advice advice = AdviseDiscard(flow, evaluator);
  // With only wild tiles in hand nothing is shown here, whereas Suggest shows the reason.
  if (advice.kind != AdviceKind::Discard) return kNoTile;
  flow.view.ShowAdvice(advice);
  return advice.discard.tile;
}

Advice Suggest(FlowContext& flow, DiscardEvaluator& evaluator) {
  Advice advice;
  if (flow.evaluating) return advice;
  const PromptState prompt = flow.state.promptState;
  if (prompt == PromptState::DiscardPrompt) {
    advice = AdviseDiscard(flow, evaluator);
  } else if (prompt != PromptState::NoPrompt && flow.offeredButtons != 0) {
    // Passing is also advice of kind Claim, with its choice set to None.
    advice.kind = AdviceKind::Claim;
    advice.claim = AdviseClaim(flow, evaluator);
  } else {
    advice.reason = flow.handInPlay ? NoAdviceReason::NotYourTurn : NoAdviceReason::NoHand;
  }
  flow.view.ShowAdvice(advice);
  return advice;
}

}  // namespace velmora
