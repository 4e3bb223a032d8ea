// Why the best choice of a quiz problem is best: for each of the four
// choices the figure the compute command would show (the hand value, from
// the quiz's own playouts) with its 95 % interval, and how far the hand is
// from ready after that discard and how many useful tiles are still live.
#pragma once

#include <array>

#include "train/core/quiz.h"

namespace velmora::train {

struct ChoiceExplanation {
  TileCode tile = kNoTile;
  bool best = false;
  double meanSteps = 0;  // mean BestSteps over the quiz's rows: tiles dealt until the win
  double value = 0;  // 100 - min(100, 2 * mean steps), as "手牌价值 NN.NN"
  double ci95 = 0;   // half-width of its 95 % interval, in the same units
  int stepsToReady = 0;  // tile exchanges to ready after the discard; 0 ready
  int usefulLive = 0;    // live copies of the kinds whose draw brings it closer
};

// The hand value of a mean step count, the compute command's figure.
double HandValueOfSteps(double meanSteps);

// One candidate discard of the offer (any of its candidates, not only the
// four choices); `best` is set for the best candidate.
ChoiceExplanation ExplainCandidate(const QuizOffer& offer, TileCode tile);

// The four choices in the order shown (kind order).
std::array<ChoiceExplanation, 4> ExplainChoices(const QuizOffer& offer);

}  // namespace velmora::train
