// The learned danger model: a logistic model of "this opponent's hand
// completes on this tile" over the danger features, each feature one-hot
// and a few pairs of them crossed.
//
// Its parameters live in a small text file kept in the tree
// (players/danger_model.dat, built into the programs) and made again by
// `velmora danger-train`. The file names the feature layout it was fitted
// for and ends with an XXH3-64 checksum of everything before it; a file
// that is damaged, of another version or made for other features is
// refused with a message saying which.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "players/danger_estimate.h"

namespace velmora {

inline constexpr int kDangerModelVersion = 1;

// A term of the model: one feature, or two crossed (second -1 for one).
struct DangerTerm {
  int first;
  int second;
};
extern const std::vector<DangerTerm> kDangerTerms;

// Weights of the model: the bias, then every value of every term.
int DangerWeightCount();
// The weights a cell's features switch on: the bias first, then one per term.
std::vector<int> DangerActiveWeights(const DangerFeatures& features);
// A hash of the feature sizes and the terms: a model fitted for other
// features cannot be read as this one.
uint64_t DangerLayoutId();

// Where a model's examples came from.
struct DangerTrainingRun {
  uint32_t ruleWord = 0;
  uint64_t seed = 0;
  int32_t matches = 0;      // matches 0 .. matches-1 trained on; the later ones are held out
  int32_t engineSeats = 0;  // seats played by the engine in each match, the rest by the baseline
  int32_t samples = 0;      // the engine seats' samples per worker
  friend bool operator==(const DangerTrainingRun&, const DangerTrainingRun&) = default;
};

struct DangerModel {
  DangerTrainingRun run;
  // Discards that could be won on; the tiles that could have been thrown
  // at them, and those some seat's hand completed on; opponent-tile
  // examples, and those whose hand completed.
  uint64_t discards = 0;
  uint64_t throws = 0;
  uint64_t dealIns = 0;
  uint64_t examples = 0;
  uint64_t completions = 0;
  std::vector<double> weights;

  double OpponentProbability(const DangerFeatures& features) const;
  // The share of throws dealt in during training: the base rate.
  double BaseRate() const { return throws ? static_cast<double>(dealIns) / throws : 0; }
};

std::string DangerModelText(const DangerModel& model);
// Reads a model's text; false with one line in `error` when it is not one
// this program can use. `source` names the text in that line.
bool ParseDangerModel(std::string_view text, const std::string& source, DangerModel& model, std::string& error);
bool ReadDangerModelFile(const std::string& path, DangerModel& model, std::string& error);
// Written aside and renamed, so a failed write leaves any old file whole.
bool WriteDangerModelFile(const std::string& path, const DangerModel& model, std::string& error);

// The model built into the program (players/danger_model.dat), checked on
// first use; throws std::runtime_error if the built-in text is refused.
const DangerModel& DefaultDangerModel();

// The chance that throwing `tile` now lets another seat win on it, and the
// likeliest seat, by the built-in model or a given one.
DangerEstimate Danger(const SeatView& view, TileCode tile);
DangerEstimate Danger(const DangerModel& model, const SeatView& view, TileCode tile);

}  // namespace velmora
