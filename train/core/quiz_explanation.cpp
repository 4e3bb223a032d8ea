/*
 * Explains quiz choices by joining the playout means already held in the offer with steps and
 * useful tiles worked out from the hand, without running a playout.
 */
#include "train/core/quiz_explanation.h"

#include <algorithm>

#include "engine/steps_to_ready.h"

namespace velmora::train {

// A mean of 12.5 steps gives 75; from 50 steps on the min holds the value at 0.
double HandValueOfSteps(double meanSteps) { return 100 - std::min(100.0, 2 * meanSteps); }

ChoiceExplanation ExplainCandidate(const QuizOffer& offer, TileCode tile) {
  const ProblemJudgement& judged = offer.judgement;
  ChoiceExplanation e;
  e.tile = tile;
  e.best = judged.candidateCount > 0 && judged.candidates[0] == tile;
  // A tile that is not among the candidates keeps zero figures here.
  for (int i = 0; i < judged.candidateCount; ++i) {
    if (judged.candidates[i] != tile) continue;
    e.meanSteps = judged.means[i];
    e.value = HandValueOfSteps(judged.means[i]);
    e.ci95 = 2 * judged.ci95[i];  // the value moves two points per step
  }
  TileCounts kept = offer.counts;
  kept[0] = 0;
  --kept[tile];
  e.stepsToReady = StepsToReady(kept, kNoTile);
  // The discard just thrown is one copy fewer to draw.
  std::array<int8_t, 35> gone{};
  gone[tile] = 1;
  for (const UsefulTile& useful : UsefulTiles(kept, kNoTile, gone)) e.usefulLive += useful.live;
  return e;
}

std::array<ChoiceExplanation, 4> ExplainChoices(const QuizOffer& offer) {
  std::array<ChoiceExplanation, 4> explained;
  // The flag bit must go before the choice can index the tile counts.
  for (int q = 0; q < 4; ++q) explained[q] = ExplainCandidate(offer, offer.choices[q] & ~kBestChoiceFlag);
  return explained;
}

}  // namespace velmora::train
