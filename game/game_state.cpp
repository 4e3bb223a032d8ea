#include "game/game_state.h"

namespace velmora {

void AdvanceMatch(GameState& state) {
  // A damaged hand number (outside 1..7) is treated like a finished match
  // rather than carried into a ninth or negative hand.
  if (state.handNumber >= kHandsPerMatch || state.handNumber < 1) {
    state.matchTotals = {};
    state.handNumber = 1;
  } else {
    ++state.handNumber;
  }
  state.dealer = DealerOfHand(state.handNumber);
}

void ResetMatchDisplay(GameState& state) {
  state.dealer = kEastSeat;
  state.currentSeat = kEastSeat;
  state.matchTotals = {};
  state.pendingDiscarder = kNoSeat;
}

}  // namespace velmora
