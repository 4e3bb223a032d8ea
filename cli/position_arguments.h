// The training position the value and analyse commands both read: a
// 14-tile hand and the dead tiles of --dead, in the hand notation.
#pragma once

#include <optional>
#include <string>

#include "train/core/training_position.h"

namespace velmora::cli {

// Fills `position` (hand and dead tiles; the discards are left alone).
// Prints the one error line and returns false when either is malformed.
bool ReadTrainingPosition(const std::string& hand, const std::optional<std::string>& dead,
                          train::TrainingPosition& position);

}  // namespace velmora::cli
