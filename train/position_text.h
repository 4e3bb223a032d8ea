// A training position as one line of text, for the clipboard and the
// command line: the 14 tiles of the hand, then optionally "|" and the dead
// tiles, e.g. "123p456s789m1122z|5p". Tiles are read in the project's
// notation (honours E S W N C F P) or in the common digit notation whose
// honours are 1z-7z (east, south, west, north, white, green, red), and
// written in the project's.
#pragma once

#include <string>
#include <string_view>

#include "engine/tiles.h"
#include "train/core/training_position.h"

namespace velmora::train {

struct PositionText {
  bool ok = false;
  TileCounts hand{};
  TileCounts dead{};
  int deadSize = 0;
  std::string error;  // one line when not ok
};

// Only what the editor could have built itself is accepted: exactly 14
// tiles, no white dragon in the hand (it stands in for the wild tile of the
// ready test), at most 8 dead tiles, at most four of a kind in hand and
// dead together.
PositionText ParsePositionText(std::string_view text);

// The hand, and "|" with the dead tiles when there are any.
std::string FormatPositionText(const TrainingPosition& position);

// "1z".."7z" turned into the project's honour letters; anything else is
// left for the hand parser to judge.
std::string HonourDigitsToLetters(std::string_view text, std::string& error);

}  // namespace velmora::train
