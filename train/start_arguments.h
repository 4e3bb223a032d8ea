// The training tool's command line:
//
//   train [--chow] [--no-discard-win] [--wild C|P] [--view VIEW] [HAND]
//
// HAND is a position as Ctrl+V takes it ("123p456s789m1122z|5p"; it may be
// split over several words). The switches set the rules the window opens
// with: chows allowed (off without it), wins on a discard forbidden (allowed
// without it), and the wild tile of the computations (C the red dragon, P
// the white one; none without it). The game's review opens a decision this
// way, under the rules the hand was played with. VIEW is the seat's view of
// the table at that moment (game/seat_view_text.h), which the review passes
// for a discard so that the analysis can show each tile's risk; its own
// concealed tiles must be part of HAND, and it needs a HAND.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tiles.h"
#include "game/seat_view.h"

namespace velmora::train {

struct StartArguments {
  bool ok = true;
  bool chowAllowed = false;
  bool discardWinAllowed = true;
  WildTile wild = kNoTile;
  std::string position;  // the words of HAND joined by spaces; empty when none
  std::optional<SeatView> view;  // --view: the seat's view of the game
  std::string error;     // one line in English when not ok
};

StartArguments ParseStartArguments(const std::vector<std::string>& words);

}  // namespace velmora::train
