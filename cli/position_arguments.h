// The training position the value and analyse commands both read: a
// 14-tile hand and the dead tiles of --dead, in the hand notation, and the
// wild tile of --wild.
#pragma once

#include <optional>
#include <string>

#include "analysis/training_position.h"

namespace velmora::cli {

// Fills `position` (hand and dead tiles; the discards are left alone). The
// hand may carry its dead tiles after a "|" ("123m...|5p", as train takes a
// position); then --dead must be absent.
// Prints the one error line and returns false when either is malformed.
bool ReadTrainingPosition(const std::string& hand, const std::optional<std::string>& dead,
                          train::TrainingPosition& position);

// --wild: C (the red dragon) or P (the white dragon) act as wild tiles;
// none without the option. Prints the error line and returns false for any
// other value.
bool ReadWildOption(const std::optional<std::string>& text, WildTile& wild);

}  // namespace velmora::cli
