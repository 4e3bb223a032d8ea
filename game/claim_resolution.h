// Who may claim the tile just discarded, and in which order: a win by the
// first seat in turn order that can win; then a pung or kong by the seat two
// or three places after the discarder; then a chow or pung by the next seat;
// otherwise the next seat draws. Engine seats answer through their claim
// decisions; for the user the chain stops at a prompt.
#pragma once

#include "game/flow_context.h"

namespace velmora {

// `discarder` has just put a tile on the end of its row. A row reaching 22
// tiles ends the hand as an exhaustive draw before anyone may claim. When the
// user has just passed on a win on this very discard (pendingDiscarder is not
// NoSeat), the user's win is skipped once and the claims go on.
void ResolveDiscard(FlowContext& flow, int discarder);

// The seat after `discarder` may win on, chow or pung the discard; the user
// is asked (LeftDiscardPrompt) with the buttons that apply; an engine seat
// decides; with no claim the seat draws.
void NextSeatTurn(FlowContext& flow, int discarder);

// Chow options of a seat on tile t: kChowBelow, kChowAround and kChowAbove
// bits for the runs it can complete (none for honours, or with chows off).
int32_t ChowOptionsOf(const GameState& state, int seat, TileCode t);

// The run a chow option makes with tile t, and the claimant's own two tiles
// in it: kChowBelow (t-2, t-1, t), kChowAround (t-1, t, t+1), kChowAbove
// (t, t+1, t+2).
struct ChowShape {
  MeldRecord meld;
  TileCode given[2];
};
ChowShape ChowShapeOf(int32_t chowBit, TileCode t);

}  // namespace velmora
