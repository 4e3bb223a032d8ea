// The rules of the table as one function: an event is checked against the
// state and either applied or refused with the reason.
//
// Apply is the only code that changes the table during a hand: the hands,
// melds and discard rows, the wall position, the settlement and the totals,
// and the turn bookkeeping (table_turn.h). The live game builds each event,
// applies it and then tells the listeners; a
// hand log is replayed through the same function, so a log is refused by
// the code that plays the game. What it refuses: a tile that is not in the
// hand, a claim that is not legal or not on the last discard, a win on an
// incomplete hand, deltas that do not sum to zero or differ from the rules'
// settlement, a fifth copy of a kind, a move out of turn, anything but the
// hand's end after its settlement. A refused event leaves the state as it
// was. The questions of the window (PromptState, the buttons) and the order
// of hands across a match are not the table's: the flow and the replay keep
// them.
#pragma once

#include <string>

#include "engine/hand_shape_tables.h"
#include "game/events.h"
#include "game/game_state.h"

namespace velmora {

// Checks `event` and applies it; returns an empty string, or why the event
// could not have happened. Table cues (IsTableCue) change nothing but the
// turn marker (currentSeat).
std::string Apply(GameState& state, const GameEvent& event, const HandShapeTables& tables);

// Four seats' scores as the refusals write them: "[1,-1,0,0]".
std::string ScoresText(const SeatScores& scores);

// Apply in live play, where a refusal means the game itself broke a rule:
// throws std::logic_error with the reason.
void ApplyOrThrow(GameState& state, const GameEvent& event, const HandShapeTables& tables);

}  // namespace velmora
