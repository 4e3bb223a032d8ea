// The near-best band of the discard choice, when some costs are only known
// from below.
//
// The seat throws the first candidate in the order of its own weights
// (highest first, ties to the lower kind) whose cost lies below
// (1 + tolerance) x the best cost. A candidate ranked after the chosen one
// therefore matters only through the best cost: a lower bound on it that
// keeps the chosen one inside the band is all it needs. A candidate ranked
// before the chosen one must be shown to lie outside the band. Lower bounds
// are what a short pass gives (see discard_evaluation.h); these functions
// say when they settle the choice, and which candidates must be judged in
// full when they do not.
#pragma once

#include <vector>

#include "game/base_discard_weights.h"
#include "players/discard_evaluation.h"

namespace velmora {

// Lower bounds are compared with a margin far above rounding error, so that
// a candidate is left out only when it is out in exact arithmetic too.
inline constexpr double kBoundMargin = 1e-9;

// Whether the tie-break reads candidate a before candidate b: the higher own
// weight first, ties to the lower index (kind).
bool RankedBefore(const DiscardCandidate* candidates, int a, int b, const DiscardWeightTable& ownWeights);

// Candidate indices in the order the tie-break reads them.
std::vector<int> RankByWeights(const DiscardCandidate* candidates, int count,
                               const DiscardWeightTable& ownWeights);

// The candidate the choice falls on if every bounded one lies outside the
// band: the first, in the tie-break's order, of the candidates judged in
// full whose cost lies below (1 + tolerance) x `best`, the least of their
// costs and 100,000; -1 when none does.
int ChoiceAmongJudged(const DiscardCandidate* candidates, int count, double tolerance, double best,
                      const DiscardWeightTable& ownWeights);

// No candidate is ready; every candidate is judged in full or bounded from
// below (JudgementDepth::CostLowerBound). Returns the bounded candidates
// that must be judged in full before ChooseCandidate's answer is the one
// judging every candidate in full would give; empty when it already is.
std::vector<int> CandidatesUnsettlingTheBand(const DiscardCandidate* candidates, int count, double tolerance,
                                             const DiscardWeightTable& ownWeights);

}  // namespace velmora
