// The training tool's command line:
//
//   train [--chow] [--no-discard-win] [--wild C|P] [HAND]
//
// HAND is a position as Ctrl+V takes it ("123p456s789m1122z|5p"; it may be
// split over several words). The switches set the rules the window opens
// with: chows allowed (off without it), wins on a discard forbidden (allowed
// without it), and the wild tile of the computations (C the red dragon, P
// the white one; none without it). The game's review opens a decision this
// way, under the rules the hand was played with.
#pragma once

#include <string>
#include <vector>

#include "engine/tiles.h"

namespace velmora::train {

struct StartArguments {
  bool ok = true;
  bool chowAllowed = false;
  bool discardWinAllowed = true;
  WildTile wild = kNoTile;
  std::string position;  // the words of HAND joined by spaces; empty when none
  std::string error;     // one line in English when not ok
};

StartArguments ParseStartArguments(const std::vector<std::string>& words);

}  // namespace velmora::train
