#include "game/game_state.h"

namespace velmora {

HandStart NextHandStart(const GameState& state) {
  HandStart next;
  // A damaged hand number (outside 1..7) is treated like a finished match
  // rather than carried into a ninth or negative hand.
  if (state.handNumber >= kHandsPerMatch || state.handNumber < 1) {
    next.handNumber = 1;
  } else {
    next.handNumber = state.handNumber + 1;
    next.totals = state.matchTotals;
  }
  next.dealer = DealerOfHand(next.handNumber);
  return next;
}

void ResetMatchDisplay(GameState& state) {
  state.dealer = kEastSeat;
  state.currentSeat = kEastSeat;
  state.matchTotals = {};
  state.pendingDiscarder = kNoSeat;
}

}  // namespace velmora
