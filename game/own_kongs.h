// The kongs a seat may declare after its own draw: four of a kind held
// concealed, or the fourth tile of an exposed pung.
//
// The two kinds of seat are asked differently. An engine seat declares a
// kong only with the kind its discard choice names, and may name any kind it
// could kong. The user is offered one kind (the kong button holds no
// choice): the smallest kind held four times, overridden by the last exposed
// pung whose fourth tile is in hand. The turn loop and the review of a seat's
// decisions both read these.
#pragma once

#include "game/game_state.h"

namespace velmora {

// Whether `seat`, holding fourteen tiles after its draw, may declare a kong
// of `kind`: added to its exposed pung of that kind, or four concealed with
// room for another meld.
bool CanDeclareKong(const GameState& state, int seat, TileCode kind);

// The kind the user is offered to kong after a draw; kNoTile when none.
TileCode UserKongCandidate(const GameState& state);

}  // namespace velmora
