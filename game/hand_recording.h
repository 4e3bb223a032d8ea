// What the end of every hand does with its result: append it to the
// statistics file, close the match record after the eighth hand, and keep
// the statistics counters up to date.
#pragma once

#include <cstdint>
#include <string>

#include "game/game_state.h"

namespace velmora {

struct HandRecordingResult {
  // The hand reached the file. When false, `message` says why in one line
  // for the window to show; the statistics in memory are updated anyway,
  // and the hand waits in GameState::unrecordedHands for the next append.
  bool written = false;
  int waitingHands = 0;  // hands still not in the file after this one (this one included)
  bool matchFinished = false;  // this was hand 8: placements written
  std::string message;
};

// Called after the hand has been scored, with handNumber still the hand just
// played. winner and reason as EndHand receives them: the user won only when
// winner is 0 and reason is not kExhaustiveDraw. After hand 8 the placements
// close the record and the East placement joins the placement sum (the
// average is that sum over the finished matches). An empty statisticsPath writes no file (written stays false, with
// no message). Hands whose append failed before are written first, one
// flushed write per hand, in order; the first that fails again stops the
// rest, which keep waiting in GameState::unrecordedHands.
HandRecordingResult RecordHandResult(GameState& state, int32_t winner, int32_t reason,
                                     const std::string& statisticsPath);

}  // namespace velmora
