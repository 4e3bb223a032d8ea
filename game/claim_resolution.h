// The claims on the tile just discarded, walked in the order the rules
// offer them (ClaimsOnDiscard, legal_actions.h): a win by the first seat in
// turn order that can win; then a pung or kong by the seat two or three
// places after the discarder; then a chow or pung by the next seat;
// otherwise the next seat draws. Each seat is asked from its place
// (AnswererOf); one answering through a prompt stops the chain there.
#pragma once

#include "game/flow_context.h"
#include "game/legal_actions.h"
#include "game/seat_answers.h"

namespace velmora {

// `discarder` has just put a tile on the end of its row. A row reaching 22
// tiles ends the hand as an exhaustive draw before anyone may claim. A win
// passed at once leaves the discard to the seats after the winner.
void ResolveDiscard(FlowContext& flow, int discarder);

// The seat after `discarder` may win on, chow, pung or kong the discard: it
// is asked when it may; with no claim (or a pass) the seat draws.
void NextSeatTurn(FlowContext& flow, int discarder);

// Carries out `seat`'s answer on `discarder`'s last discard from its place.
// A pass moves the claims on: a passed win runs the claims of the discard
// again (the seat that passed skips it once, see user_seat_player.h), the
// far seat's pass leaves the next seat its claim, the next seat's pass is its
// draw. After a chow or pung the seat is asked for its discard. Throws
// std::logic_error for an answer that is no claim.
void PlayClaimAnswer(FlowContext& flow, int discarder, int seat, ClaimPlace place, const SeatAnswer& answer);

}  // namespace velmora
