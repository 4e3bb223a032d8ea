// A hand from Start to the moment the user must answer: dealing, and each
// seat's draw and action. One chain of direct calls on the main thread; it
// returns whenever a seat answers through a prompt (PromptState) or the hand is
// over.
#pragma once

#include "game/flow_context.h"
#include "game/seat_answers.h"

namespace velmora {

// The Start button: deals, moves the match on by one hand (a ninth Start
// begins a new match) and emits the deal, on which the table hides the last
// result, shows the seats and the scoreboard and locks the rule controls;
// then disables Start and lets the dealer draw first. Refused (false, nothing done) while a hand is in play or an
// evaluation runs.
bool StartHand(FlowContext& flow);

// Seat `seat` draws and is asked what it does (AnswererOf): it wins on its
// own draw, declares a kong (and draws again), or discards and lets the
// others claim. A seat answering later stops the chain at its prompt. A draw
// from an empty wall ends the hand as an exhaustive draw at this seat.
void SeatTurn(FlowContext& flow, int seat);

// Carries out a seat's answer while it holds fourteen tiles, after its draw
// or its claim: Win (on the own draw), Kong (true: the seat draws its
// replacement next, which the caller sees to) or Discard, which the other
// seats may then claim. Throws std::logic_error for any other answer.
bool PlayTurnAnswer(FlowContext& flow, int seat, const SeatAnswer& answer);

}  // namespace velmora
