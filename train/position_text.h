// A training position as one line of text, for the clipboard and the
// command line: the 14 tiles of the hand, then optionally "|" and the dead
// tiles, e.g. "123p456s789m1122z|5p". Tiles are read in the project's
// notation (honours E S W N C F P) or in the common digit notation whose
// honours are 1z-7z (east, south, west, north, white, green, red), and
// written in the project's.
#pragma once

#include <string>
#include <string_view>

#include "analysis/training_position.h"
#include "engine/hand_notation.h"
#include "engine/tiles.h"

namespace velmora::train {

// Why a text is no position, for the window to say in its own words.
enum class PositionFault {
  None,
  NoHand,          // nothing before the "|"
  Notation,        // `notation` tells what the hand notation refused
  HandSize,        // the hand holds `handTiles` tiles, not 14
  TooManyOfAKind,  // more than four of `kind` in the hand and dead tiles together
};

struct PositionText {
  bool ok = false;
  TileCounts hand{};
  TileCounts dead{};
  int deadSize = 0;
  PositionFault fault = PositionFault::None;
  bool inDead = false;      // the fault lies in the dead tiles (after the "|")
  NotationResult notation;  // Notation: its fault, with `at` counted in the whole text
  int handTiles = 0;        // HandSize
  TileCode kind = kNoTile;  // TooManyOfAKind
  std::string error;        // one line in English when not ok, for the command line
};

// Only what the editor could have built itself is accepted: exactly 14
// tiles and at most four of a kind in hand and dead together. Any number
// of dead tiles is taken (a table late in a hand shows dozens).
PositionText ParsePositionText(std::string_view text);

// The hand, and "|" with the dead tiles when there are any.
std::string FormatPositionText(const TrainingPosition& position);

}  // namespace velmora::train
