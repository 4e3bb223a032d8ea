// How each hand ended, read off the event stream: its settlement (Win or
// ExhaustiveDraw) and the EndHand that closes it. Self-play prints it, the
// arena scores its rotations with it, tests check it; none of them asks the
// flow, so what they report is exactly what the stream carried.
#pragma once

#include <cstdint>
#include <functional>

#include "game/events.h"
#include "game/game_state.h"

namespace velmora {

struct HandResult {
  int32_t handNumber = 0;
  int32_t dealer = 0;
  // The winning seat; for a draw, the seat at which play stopped.
  int32_t winner = 0;
  // The seat whose discard was taken (0..3), kSelfDraw or kExhaustiveDraw.
  int32_t reason = 0;
  SeatScores deltas{};
  // The match totals after the hand.
  SeatScores totals{};
  friend bool operator==(const HandResult&, const HandResult&) = default;
};

// A listener that calls `onHand` at every EndHand with the hand it closes.
GameEventListener HandResultListener(std::function<void(const HandResult&)> onHand);

}  // namespace velmora
