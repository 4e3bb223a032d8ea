// What each seat may do now, under the rules of the table: after its own
// draw (discard, kong, win) and on another seat's discard (the claims, in the
// order they are offered). The turn loop, the user's buttons, the review of
// a seat's decisions and the rules' own checks (table_rules.h) all ask here,
// so a rule is stated once.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/hand_shape_tables.h"
#include "game/game_state.h"

namespace velmora {

// The seat's exposed pung of `kind`, or null.
const MeldRecord* ExposedPungOf(const SeatRecord& record, TileCode kind);
MeldRecord* ExposedPungOf(SeatRecord& record, TileCode kind);

// Whether the seat's hand, plus `extra` when it is a tile, is complete under
// the table's wild setting.
bool HandCompletesWith(const GameState& state, const HandShapeTables& tables, int seat, TileCode extra);

// A discard that fills a row ends the hand before anyone may claim or win.
bool AnyRowFull(const GameState& state);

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

// Whether `seat`, holding fourteen tiles after its draw, may declare a kong
// of `kind`: added to its exposed pung of that kind, or four concealed with
// room for another meld.
bool CanDeclareKong(const GameState& state, int seat, TileCode kind);

// The seat's options after its own draw. An engine seat declares a kong only
// with the kind its discard choice names, and may name any of `kongKinds`.
// The user's kong button holds no choice: it stands for `offeredKong`, the
// smallest kind held four times, overridden by the last exposed pung whose
// fourth tile is in hand.
struct DrawOptions {
  bool win = false;                 // the hand is complete
  std::vector<TileCode> discards;   // the kinds held, ascending
  std::vector<TileCode> kongKinds;  // ascending
  TileCode offeredKong = kNoTile;
};
DrawOptions OptionsAfterDraw(const GameState& state, const HandShapeTables& tables, int seat);

// One seat's claim on a discard: the win, and the chow bits with
// kPungOption (two copies held between turns) and `kong` (three).
struct ClaimOffer {
  int32_t seat = kNoSeat;
  bool win = false;
  int32_t options = 0;
  bool kong = false;
  bool any() const { return win || options != 0; }
};

// The claims on `discarder`'s last discard, in the order they are offered:
// nothing when a row is full (the hand ends as a draw); else first the wins,
// each seat in turn from the next one on (when the rules allow a win on a
// discard); then the first of the seats two and three places on holding two
// or more copies, for a pung (or a kong with three); then the next seat's
// chows, pung, kong or win. `next` always names the next seat; it is an
// offer only when it has one (any()).
struct DiscardClaims {
  TileCode tile = kNoTile;
  bool rowFull = false;
  std::vector<int32_t> winners;
  ClaimOffer far;
  ClaimOffer next;
};
DiscardClaims ClaimsOnDiscard(const GameState& state, const HandShapeTables& tables, int discarder);

// The kind the user is offered to kong after a draw; kNoTile when none
// (OptionsAfterDraw's offeredKong).
TileCode UserKongCandidate(const GameState& state);

}  // namespace velmora
