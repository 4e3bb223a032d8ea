// The claims on the tile just discarded, walked in the order the rules
// offer them (ClaimsOnDiscard, legal_actions.h): a win by the first seat in
// turn order that can win; then a pung or kong by the seat two or three
// places after the discarder; then a chow or pung by the next seat;
// otherwise the next seat draws. Engine seats answer through their claim
// decisions; for the user the chain stops at a prompt.
#pragma once

#include "game/flow_context.h"
#include "game/legal_actions.h"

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

}  // namespace velmora
