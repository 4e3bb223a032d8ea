// Fitting the danger model on counts: every combination of feature values
// seen (a cell) with how many opponent-tile examples fell in it and in how
// many the opponent's hand completed. For a model of those features the
// counts are all the data says, so the fit needs nothing else.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "players/danger_features.h"

namespace velmora {

struct DangerCell {
  uint64_t key = 0;
  uint64_t examples = 0;
  uint64_t completions = 0;
  friend bool operator==(const DangerCell&, const DangerCell&) = default;
};

// What the training hands showed. Adding is exact, so counts made in any
// order, on any number of threads or machines, add up to the same.
struct DangerCounts {
  uint64_t discards = 0;  // discards that could be won on
  uint64_t throws = 0;    // tiles that could have been thrown at them
  uint64_t dealIns = 0;   // of which some seat's hand completed on the tile
  std::unordered_map<uint64_t, DangerCell> cells;

  void Add(uint64_t key, bool completed);
  void Merge(const DangerCounts& other);
  uint64_t Examples() const;
  uint64_t Completions() const;
  // The cells in key order: the order the fit visits them in.
  std::vector<DangerCell> SortedCells() const;
};

// The weights (DangerWeightCount of them) of the logistic model that
// maximise the likelihood of the cells less ridge/2 times the sum of the
// squared weights other than the bias, by Newton's method with step
// halving. The same cells give the same weights, bit for bit.
std::vector<double> FitDangerWeights(const std::vector<DangerCell>& cells, double ridge);

}  // namespace velmora
