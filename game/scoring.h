// The end of a hand: what each seat wins or pays, and settling it on the
// table, in the statistics file and on the scoreboard.
#pragma once

#include <cstdint>

#include "game/flow_context.h"
#include "game/game_state.h"

namespace velmora {

// The factor a win is worth: 1, times 8 for a hand of one group (one suit
// alone, or honours alone) or 4 for one suit with honours when the flush rule
// is on, times 2 for all pungs when that rule is on. `winningTile` is the
// discard taken (0 after a self-draw, whose tile is already in slot 13).
// Wild tiles held mark no group.
int32_t HandMultiplier(const GameState& state, int winner, TileCode winningTile);

// The factor's reasons, as the result shows them: `flush` is 8 for one
// group alone (清一色), 4 for one suit with honours (混一色), else 1;
// `allPungs` doubles it (碰碰胡). HandMultiplier is their product.
struct MultiplierParts {
  int32_t flush = 1;
  bool allPungs = false;
  int32_t total() const { return flush * (allPungs ? 2 : 1); }
};
MultiplierParts HandMultiplierParts(const GameState& state, int winner, TileCode winningTile);

// What each seat wins or pays (always summing to zero). reason: the
// discarder's seat, kSelfDraw or kExhaustiveDraw (nobody pays). The discard
// taken is the last tile of the discarder's row.
SeatScores SettlementDeltas(const GameState& state, int winner, int reason);
// Fills handDeltas with SettlementDeltas and adds them to matchTotals.
void ScoreHand(GameState& state, int winner, int reason);

// The settlement as an event (Win or ExhaustiveDraw), with the multiplier and
// the deltas the rules give; the state is not changed.
GameEvent SettlementEvent(const GameState& state, int winner, int reason);

// Ends the hand: scores it, and emits its settlement and its end, on which
// the table shows the result, the statistics file appends the hand and the
// table shows the scoreboard with the new statistics, and after the eighth
// hand the end of the match; then tells the context what the statistics file
// did (lastHand, onHandEnd). No step of the hand runs after this until the
// next Start.
void EndHand(FlowContext& flow, int winner, int reason);

}  // namespace velmora
