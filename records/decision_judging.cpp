#include "records/decision_judging.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/hand_notation.h"
#include "game/claim_resolution.h"
#include "game/prompt_state.h"
#include "players/sampling.h"
#include "game/scoring.h"

namespace velmora::records {

namespace {

// A move after which no playout ever won, while the engine's choice won
// somewhere: the ratio is unbounded, so it counts as this (JSON has no
// infinity, and the list must still sort it first).
constexpr double kNeverWinsLoss = 100;

double LossOf(bool agrees, double played, double engine) {
  if (agrees || !std::isfinite(engine) || engine <= 0) return 0;
  if (!std::isfinite(played)) return kNeverWinsLoss;
  return played / engine - 1;
}

bool Holds(const std::vector<TileCode>& kinds, TileCode kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

bool ClaimClearlyBetter(ClaimChoice a, const HandJudgement& A, ClaimChoice b, const HandJudgement& B,
                        const EngineLevel& level, bool nextSeat) {
  const double ratio = level.readyClaimRatioPermyriad / 10000.0;
  const double gain = (nextSeat ? level.nextSeatGainPermyriad : level.pungGainPermyriad) / 10000.0;
  const double tolerance = level.DiscardTolerance();
  if ((a == ClaimChoice::None) != (b == ClaimChoice::None)) {
    const HandJudgement& none = a == ClaimChoice::None ? A : B;
    const HandJudgement& claim = a == ClaimChoice::None ? B : A;
    bool claimBetter = false, passBetter = false;
    if (none.readyValue > 0) {
      claimBetter = claim.readyValue >= ratio * none.readyValue;
      passBetter = none.readyValue >= ratio * claim.readyValue;
    } else if (claim.readyValue > 0) {
      claimBetter = true;
    } else if (std::isfinite(none.cost) || std::isfinite(claim.cost)) {
      claimBetter = claim.cost <= (1 - gain) * none.cost;
      passBetter = none.cost <= (1 - gain) * claim.cost;
    }
    return a == ClaimChoice::None ? passBetter : claimBetter;
  }
  if (A.readyValue > 0 || B.readyValue > 0) return A.readyValue > 0 && !(B.readyValue > (1 - tolerance) * A.readyValue);
  return std::isfinite(A.cost) && B.cost >= (1 + tolerance) * A.cost;
}

std::string ClaimName(ClaimChoice choice, TileCode t) {
  switch (choice) {
    case ClaimChoice::None: return "pass";
    case ClaimChoice::Pung: return "pung";
    case ClaimChoice::Kong: return "kong";
    default: {
      const int32_t bit = choice == ClaimChoice::ChowBelow   ? kChowBelow
                          : choice == ClaimChoice::ChowAround ? kChowAround
                                                              : kChowAbove;
      const ChowShape shape = ChowShapeOf(bit, t);
      std::string name = "chow ";
      for (int i = 0; i < 3; ++i) name += std::string(i ? "-" : "") + static_cast<char>('0' + RankOf(shape.meld[i]));
      return name + TileToName(t).substr(1);
    }
  }
}

void JudgeDiscard(DecisionPoint& point, DiscardEvaluator& evaluator, int seat, uint64_t seed) {
  GameState& state = point.state;
  ReviewedDecision& d = point.decision;
  const TileCounts counts = point.view.OwnCounts();
  DecisionInput input = DecisionInputOf(point.view, state.seats[seat].level);
  SampleUnseen(input, seed, evaluator.blocks(), evaluator.workers());
  TileCode chosen = evaluator.EvaluateDiscards(input, counts);

  HandJudgement engine{}, played{};
  bool playedKnown = false;
  double bestCost = 100000, bestReady = 0;
  for (int i = 0; i < evaluator.candidateCount(); ++i) {
    const DiscardCandidate& c = evaluator.candidate(i);
    if (c.kind == chosen) engine = c.judgement;
    if (c.kind == d.playedTile && c.depth == JudgementDepth::Full) played = c.judgement, playedKnown = true;
    if (!std::isnan(c.judgement.cost)) bestCost = std::min(bestCost, c.judgement.cost);
    bestReady = std::max(bestReady, c.judgement.readyValue);
  }
  if (chosen == kNoTile) {
    // Nothing but wild tiles: the seat throws whatever it holds.
    chosen = d.playedTile;
    engine = evaluator.EvaluateHand(input, [&] {
      TileCounts after = counts;
      --after[d.playedTile];
      return after;
    }());
  }
  if (!playedKnown) {
    // Left with a bound, or not a candidate (a wild tile): judged in full
    // on the same rows.
    TileCounts after = counts;
    --after[d.playedTile];
    played = evaluator.EvaluateHand(input, after);
  }
  const double tolerance = state.seats[seat].level.DiscardTolerance();
  d.engineTile = chosen;
  d.engine = TileToName(chosen);
  d.costPlayed = played.cost;
  d.costEngine = engine.cost;
  d.agrees = chosen == d.playedTile;
  d.loss = LossOf(d.agrees, played.cost, engine.cost);
  // The band the engine chooses from: near-best ready values when any
  // discard leaves a ready hand, else near-best costs (counted from 100,000).
  if (d.agrees)
    d.withinBand = true;
  else if (bestReady > 0)
    d.withinBand = played.readyValue > (1 - tolerance) * bestReady;
  else
    d.withinBand = played.cost < (1 + tolerance) * std::min({bestCost, played.cost, engine.cost});
  // A kind the seat could kong is one the engine declares rather than
  // throws: a discard of it is not the engine's move, though it leaves the
  // same hand to judge.
  if (Holds(d.kongKinds, chosen)) {
    d.engine = "kong " + TileToName(chosen);
    if (d.kind == ReviewedKind::Discard) d.agrees = false;
  }
}

void JudgeClaim(DecisionPoint& point, DiscardEvaluator& evaluator, int seat, uint64_t seed) {
  ReviewedDecision& d = point.decision;
  GameState& state = point.state;
  const TileCode t = d.claimedTile;
  const bool nextSeat = NextSeat(point.discarder) == seat;
  const EngineLevel& level = state.seats[seat].level;
  DecisionInput input = DecisionInputOf(point.view, level);
  const TileCounts own = point.view.OwnCounts();
  const ClaimJudgements judged = nextSeat ? JudgeNextSeatClaims(input, own, t, point.options, evaluator, seed)
                                          : JudgeFarClaim(input, own, t, evaluator, seed);
  ClaimChoice engine = ClaimChoice::None;
  if (!nextSeat)
    engine = ChooseFarClaim(judged.none, judged.trials[0], t, level).choice;
  else if (judged.count > 0)
    engine = ChooseNextSeatClaim(judged.none, judged.trials, judged.count, t, level).choice;

  // The figures of a choice, on the rows the decision was made on. A kong
  // is the pung followed by throwing the fourth copy (which is why the far
  // seat's rule konges when that is the pung's best discard).
  const auto figures = [&](ClaimChoice choice) -> HandJudgement {
    if (choice == ClaimChoice::None) return judged.none;
    const ClaimChoice tried = choice == ClaimChoice::Kong ? ClaimChoice::Pung : choice;
    for (int i = 0; i < judged.count; ++i) {
      const ClaimTrial& trial = judged.trials[i];
      if (trial.choice != tried) continue;
      if (choice != ClaimChoice::Kong || trial.discard == t) return trial.judgement;
    }
    TileCounts counts = CountsAfterClaim(own, t, tried, nextSeat);
    if (choice == ClaimChoice::Kong) {
      --counts[t];
      return evaluator.EvaluateHand(input, counts);
    }
    // A claim the decision did not try (a log from other rules): judged
    // with its best discard on the same rows.
    evaluator.EvaluateDiscards(input, counts);
    return evaluator.last();
  };
  const ClaimChoice played = point.playedClaim;
  const HandJudgement engineFigures = figures(engine);
  const HandJudgement playedFigures = played == engine ? engineFigures : figures(played);

  d.engine = ClaimName(engine, t);
  d.agrees = played == engine;
  d.costPlayed = playedFigures.cost;
  d.costEngine = engineFigures.cost;
  d.loss = LossOf(d.agrees, playedFigures.cost, engineFigures.cost);
  d.withinBand = d.agrees || !ClaimClearlyBetter(engine, engineFigures, played, playedFigures, level, nextSeat);
}

void JudgeWin(DecisionPoint& point, const ReviewedDecision* after, DiscardEvaluator& evaluator, int seat,
              uint64_t seed) {
  ReviewedDecision& d = point.decision;
  GameState& state = point.state;
  const int32_t multiplier = HandMultiplier(state, seat, d.claimedTile);
  const double win = 1.0 / multiplier;
  d.engine = "win";
  d.costEngine = win;
  if (point.tookWin) {
    d.costPlayed = win;
    d.agrees = d.withinBand = true;
    d.loss = 0;
    return;
  }
  // Passed: the hand kept, as the engine would go on with it.
  double kept;
  if (after) {
    kept = after->costEngine;
  } else {
    DecisionInput input = DecisionInputOf(point.view, state.seats[seat].level);
    SampleUnseen(input, seed, evaluator.blocks(), evaluator.workers());
    const TileCounts counts = point.view.OwnCounts();
    if (d.claimedTile == kNoTile) {
      // A hand of wild tiles only has no discard to judge: it never wins.
      kept = evaluator.EvaluateDiscards(input, counts) == kNoTile ? std::numeric_limits<double>::infinity()
                                                                 : evaluator.last().cost;
    } else {
      kept = evaluator.EvaluateHand(input, counts).cost;
    }
  }
  d.costPlayed = kept;
  d.agrees = d.withinBand = false;
  d.lossIsLowerBound = true;
  // The engine always takes a win: passing one is never better, whatever
  // the figure of a step-one win says of a hand that may win bigger later.
  d.loss = std::isfinite(kept) ? std::max(0.0, kept * multiplier - 1) : kNeverWinsLoss;
}

}  // namespace velmora::records
