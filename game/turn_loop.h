// A hand from Start to the moment the user must answer: dealing, and each
// seat's draw and action. One chain of direct calls on the main thread; it
// returns whenever the user has a question (PromptState) or the hand is over.
#pragma once

#include "game/flow_context.h"

namespace velmora {

// The Start button: deals, moves the match on by one hand (a ninth Start
// begins a new match) and emits the deal, on which the table hides the last
// result, shows the seats and the scoreboard and locks the rule controls;
// then disables Start and lets the dealer draw first. Refused (false, nothing done) while a hand is in play or an
// evaluation runs.
bool StartHand(FlowContext& flow);

// Seat `seat` draws and acts. An engine seat wins on its own draw, declares a
// kong when its discard choice names a kind it can kong (and draws again), or
// discards and lets the others claim. For the user the chain stops at a win
// or kong offer (OwnDrawPrompt) or the discard (DiscardPrompt). A draw from
// an empty wall ends the hand as an exhaustive draw at this seat.
void SeatTurn(FlowContext& flow, int seat);

}  // namespace velmora
