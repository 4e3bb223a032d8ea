#include "players/discard_band.h"

#include <algorithm>
#include <numeric>

namespace velmora {

bool RankedBefore(const DiscardCandidate* candidates, int a, int b, const DiscardWeightTable& ownWeights) {
  const double wa = ownWeights[candidates[a].kind], wb = ownWeights[candidates[b].kind];
  return wa > wb || (wa == wb && a < b);
}

std::vector<int> RankByWeights(const DiscardCandidate* candidates, int count,
                               const DiscardWeightTable& ownWeights) {
  std::vector<int> order(static_cast<size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return RankedBefore(candidates, a, b, ownWeights); });
  return order;
}

int ChoiceAmongJudged(const DiscardCandidate* candidates, int count, double tolerance, double best,
                      const DiscardWeightTable& ownWeights) {
  for (int i : RankByWeights(candidates, count, ownWeights))
    if (candidates[i].depth == JudgementDepth::Full && candidates[i].judgement.cost < (1 + tolerance) * best)
      return i;
  return -1;
}

std::vector<int> CandidatesUnsettlingTheBand(const DiscardCandidate* candidates, int count, double tolerance,
                                             const DiscardWeightTable& ownWeights) {
  const double band = 1 + tolerance;
  // What the true cost of a candidate is known to be at least.
  auto atLeast = [&](int i) {
    const HandJudgement& j = candidates[i].judgement;
    return candidates[i].depth == JudgementDepth::Full ? j.cost : j.cost / (1 + kBoundMargin);
  };
  // The best cost (counted from 100,000 down, as the choice counts it) lies
  // between `low` and `high`.
  double low = 100000, high = 100000;
  for (int i = 0; i < count; ++i) {
    low = std::min(low, atLeast(i));
    if (candidates[i].depth == JudgementDepth::Full) high = std::min(high, candidates[i].judgement.cost);
  }
  std::vector<int> bounded;
  for (int i = 0; i < count; ++i)
    if (candidates[i].depth != JudgementDepth::Full) bounded.push_back(i);

  for (int i : RankByWeights(candidates, count, ownWeights)) {
    const double cost = candidates[i].judgement.cost;
    if (candidates[i].depth != JudgementDepth::Full) {
      if (atLeast(i) >= band * high) continue;  // outside the band whatever it hides
      return {i};
    }
    if (cost < band * low) return {};  // inside the band however low the best is: chosen
    if (cost >= band * high) continue;
    // Whether it is inside depends on bounded candidates that might be low
    // enough to push it out.
    std::vector<int> unsettling;
    for (int j : bounded)
      if (band * atLeast(j) <= cost) unsettling.push_back(j);
    return unsettling.empty() ? bounded : unsettling;
  }
  return {};  // every candidate outside the band: the weights alone choose
}

}  // namespace velmora
