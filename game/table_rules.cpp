/*
 * Checks each event of a hand against the GameState and either plays it on the table or returns
 * the reason for refusing it. Apply deals with cues and match events itself and sends the rest
 * through InHand to one handler per move. The handlers share the TableTurn in the state: the deal
 * names a drawer, a draw makes that seat the discarder, and a discard opens the tile to claims
 * while naming the next drawer. Claims and kongs redirect that chain, a win or an exhaustive draw
 * settles the hand, and EndHand closes it. Handlers finish their checks before their first write
 * to the state, so keep that order when adding a rule.
 */
#include "game/table_rules.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/hand_notation.h"
#include "game/flow_context.h"
#include "game/hand_outcome.h"
#include "game/legal_actions.h"
#include "game/scoring.h"
#include "game/wall_dealing.h"

namespace velmora {

namespace {

std::string SeatName(int seat) { return "seat " + std::to_string(seat); }

// The edits of the table, made nowhere else. Clears the first slot, scanning
// from slot 0, that holds `tile`.
void RemoveOneTile(HandSlots& hand, TileCode tile) {
  // Stops at the first match, so a seat holding three copies keeps the other two.
  for (TileCode& slot : hand) {
    if (slot == tile) {
      slot = kNoTile;
      return;
    }
  }
}

void ClearEveryTile(HandSlots& hand, TileCode tile) {
  for (TileCode& slot : hand)
    if (slot == tile) slot = kNoTile;
}

void SortSeat(GameState& state, int seat) { SortHandSlots(state.seats[seat].hand, state.rules.WildTile); }

void TakeLastDiscard(GameState& state, int seat) {
  SeatRecord& record = state.seats[seat];
  // The count drops before it is used as an index: with 5 discards, slot 4 is cleared and 4
  // remain. An empty row is left alone.
  if (record.discardCount == 0) return;
  record.discards[--record.discardCount] = kNoTile;
}

// Puts a tile from the seat's hand on its discard row and sorts the hand.
void PutOnDiscardRow(GameState& state, int seat, TileCode tile) {
  SeatRecord& record = state.seats[seat];
  record.discards[record.discardCount++] = tile;
  RemoveOneTile(record.hand, tile);
  SortSeat(state, seat);
}

// Appends without looking at the count, so Claim and OwnKong refuse a fifth meld before they call
// it.
void AddMeld(GameState& state, int seat, const MeldRecord& meld) {
  SeatRecord& record = state.seats[seat];
  record.melds[record.meldCount++] = meld;
}

int ConcealedCount(const GameState& state, int seat) {
  int n = 0;
  for (TileCode tile : state.seats[seat].hand) n += tile != kNoTile;
  return n;
}

// A tile comes into view: counted in `seen`, unless it is a fifth copy of its
// kind or a kind the rules leave out of the wall.
std::string Reveal(const TableTurn& turn, TileCounts& seen, TileCode tile) {
  // The kind is tested first, so a code that is no tile is never used as an index into wallCopies.
  const bool inWall = IsTileKind(tile) && turn.wallCopies[tile] > 0;
  if (!inWall) return TileToName(tile) + " is not in the wall under these rules";
  // The count goes up even when the tile is refused, so callers pass a tally they can throw away.
  // With 4 copies in the wall, a fifth makes seen 5 and is refused.
  if (++seen[tile] > turn.wallCopies[tile]) return "a fifth copy of " + TileToName(tile);
  return "";
}

std::string StartHand(GameState& state, const GameEvent& event) {
  TableTurn& turn = state.turn;
  if (turn.inHand) return "a hand starts before the last one ended";
  // The new bookkeeping is built aside and installed only at the end, so a refused deal leaves the
  // old one in place. Its defaults also drop the last hand's settled flag and claimable discard.
  TableTurn next;
  next.wallKnown = turn.wallKnown;
  next.wallCopies = WallKindCounts(event.rules);
  for (int seat = 0; seat < kSeatCount; ++seat)
    for (TileCode tile : event.hands[seat])
      if (std::string error = Reveal(next, next.seen, tile); !error.empty()) return "dealt " + error;
  if (turn.wallKnown) {
    // The live table dealt from its own wall: the hands are the wall's.
    const DealtHands fromWall = HandsFromWall(state);
    // Compared as permutations, since the event may list a hand's tiles in another order than the
    // wall dealt them.
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (!std::is_permutation(fromWall[seat].begin(), fromWall[seat].end(), event.hands[seat].begin()))
        return SeatName(seat) + " is dealt tiles other than the wall's";
  }
  // The state is first written here, after the last check that can refuse the deal.
  state.rules = event.rules;
  state.handNumber = event.handNumber;
  state.dealer = event.dealer;
  state.currentSeat = event.dealer;
  state.matchTotals = event.totals;
  state.handDeltas = {};
  // With no known wall order, the wall's size comes from the rules' copies per kind: 34 kinds of 4
  // copies would give 136. Draw needs it to tell when the wall is empty.
  if (!turn.wallKnown) {
    state.wallCount = 0;
    for (TileCode k = 1; k <= kKindCount; ++k) state.wallCount += next.wallCopies[k];
  }
  LayDeal(state, event.hands);
  next.inHand = true;
  // The dealer's first tile comes as an ordinary Draw event, checked like any other.
  next.drawer = event.dealer;
  turn = next;
  return "";
}

std::string Draw(GameState& state, const GameEvent& event) {
  TableTurn& turn = state.turn;
  const int seat = event.seat;
  // InHand has already checked the seat, so a drawer of -1 matches nobody and the draw is refused.
  if (seat != turn.drawer)
    return SeatName(seat) + " draws, but it is " +
           (turn.drawer >= 0 ? SeatName(turn.drawer) + "'s draw" : "nobody's draw");
  if (state.wallPos >= state.wallCount) return "a draw from an empty wall";
  if (turn.wallKnown && state.wallTiles[state.wallPos] != event.tile)
    return SeatName(seat) + " draws " + TileToName(event.tile) + ", but the wall's next tile is " +
           TileToName(state.wallTiles[state.wallPos]);
  // Counted on a copy, because a refused tile must not stay in turn.seen.
  TileCounts seen = turn.seen;
  if (std::string error = Reveal(turn, seen, event.tile); !error.empty()) return "drawn " + error;
  turn.seen = seen;
  // Sorting comes before the new tile is placed, so the drawn tile stays apart in slot 13.
  // ClickHandTile relies on this when it marks a discard from slot 13 as fromDraw.
  SortSeat(state, seat);
  state.seats[seat].hand[13] = event.tile;
  ++state.wallPos;
  state.currentSeat = seat;
  turn.drawer = -1;
  turn.discarder = seat;
  // A draw ends the chance to claim the previous discard.
  turn.claimable = -1;
  return "";
}

std::string Discard(GameState& state, const GameEvent& event) {
  TableTurn& turn = state.turn;
  const int seat = event.seat;
  if (seat != turn.discarder) return SeatName(seat) + " discards out of turn";
  // Without this check the row would gain a tile that no hand gave up.
  if (CopiesInHand(state, seat, event.tile) == 0)
    return SeatName(seat) + " discards " + TileToName(event.tile) + ", which is not in its hand";
  PutOnDiscardRow(state, seat, event.tile);
  turn.discarder = -1;
  // Both markers are now set, so the next move may be a claim or win on this discard, or the next
  // seat's draw. Whichever is applied first rules out the others.
  turn.claimable = seat;
  // Unless someone claims it, the next seat draws.
  turn.drawer = NextSeat(seat);
  return "";
}

// The chow option the event's own tiles make with t, 0 when none it may make.
int32_t ChowBitOf(const GameState& state, const GameEvent& event) {
  const int32_t options = ChowOptionsOf(state, event.seat, event.tile);
  int32_t bit = 0;
  for (int32_t candidate : {kChowBelow, kChowAround, kChowAbove}) {
    const ChowShape shape = ChowShapeOf(candidate, event.tile);
    // The event may name its two tiles in either order: a shape giving 4 and 6 matches both 4,6
    // and 6,4.
    const bool same = (shape.given[0] == event.consumed[0] && shape.given[1] == event.consumed[1]) ||
                      (shape.given[0] == event.consumed[1] && shape.given[1] == event.consumed[0]);
    // A matching shape is not enough; the option must also be among those the seat has on this
    // discard.
    if ((options & candidate) && same) bit = candidate;
  }
  return bit;
}

// A chow, pung or kong of the last discard. The claimant's turn marker is
// left where the turn loop leaves it: the claim shows with its discard.
std::string Claim(GameState& state, const GameEvent& event) {
  TableTurn& turn = state.turn;
  const int seat = event.seat, target = event.target;
  const TileCode t = event.tile;
  if (turn.claimable < 0 || target != turn.claimable || seat == target)
    return SeatName(seat) + " claims from " + SeatName(target) + ", whose discard is not the last one";
  // Must run before TakeLastDiscard below, which removes the tile it compares with.
  if (LastDiscard(state, target) != t) return SeatName(seat) + " claims " + TileToName(t) + ", not the last discard";
  SeatRecord& record = state.seats[seat];
  if (record.meldCount >= 4) return SeatName(seat) + " claims with four melds already set aside";

  if (event.kind == GameEventKind::Chow) {
    if (state.rules.ChowAllowed != 1) return "a chow, but the rules allow none";
    if (seat != NextSeat(target)) return SeatName(seat) + " chows, but only the next seat may";
    const int32_t bit = ChowBitOf(state, event);
    if (bit == 0) return SeatName(seat) + " chows " + TileToName(t) + " with tiles it does not hold or that make no run";
    const ChowShape chow = ChowShapeOf(bit, t);
    AddMeld(state, seat, chow.meld);
    RemoveOneTile(record.hand, chow.given[0]);
    RemoveOneTile(record.hand, chow.given[1]);
  } else {
    const bool kong = event.kind == GameEventKind::OpenKong;
    // The discard is the meld's remaining tile, so a pung takes two from the hand and an open kong
    // three.
    const int needed = kong ? 3 : 2;
    for (int i = 0; i < needed; ++i)
      if (event.consumed[i] != t) return SeatName(seat) + " shows tiles other than " + TileToName(t);
    if (CopiesInHand(state, seat, t) < needed)
      return SeatName(seat) + (kong ? " konges " : " pungs ") + TileToName(t) + " holding fewer than " +
             std::to_string(needed) + " copies";
    // A pung leaves the fourth place empty; OwnKong fills it when the pung grows into a kong.
    AddMeld(state, seat, {t, t, t, kong ? t : kNoTile});
    // Removed one by one, because a seat that pungs while holding three copies keeps the third.
    for (int i = 0; i < needed; ++i) RemoveOneTile(record.hand, t);
  }
  // The tile now lies in the meld, so it leaves the discarder's row and is not on the table twice.
  TakeLastDiscard(state, target);
  SortSeat(state, seat);
  turn.claimable = -1;
  // A meld counts as three tiles, kongs included. From 13 tiles a pung leaves 11 + 3 = 14, so the
  // seat discards without drawing. An open kong leaves 10 + 3 = 13, so it draws first. Either way
  // the draw that Discard gave the next seat is cancelled.
  if (event.kind == GameEventKind::OpenKong) {
    turn.drawer = seat;  // the replacement
    turn.discarder = -1;
  } else {
    turn.drawer = -1;
    turn.discarder = seat;
  }
  return "";
}

std::string OwnKong(GameState& state, const GameEvent& event) {
  TableTurn& turn = state.turn;
  const int seat = event.seat;
  const TileCode t = event.tile;
  SeatRecord& record = state.seats[seat];
  // Fourteen counts each meld as three: with two melds the seat must hold 8 concealed tiles, 8 + 6
  // = 14.
  if (seat != turn.discarder || ConcealedCount(state, seat) + 3 * record.meldCount != 14)
    return SeatName(seat) + " declares a kong out of turn";
  if (event.kind == GameEventKind::ConcealedKong) {
    if (CopiesInHand(state, seat, t) != kCopiesPerKind)
      return SeatName(seat) + " declares a concealed kong of " + TileToName(t) + " without four in hand";
    // Only the concealed kong needs a free meld place; an added kong extends a meld already there.
    if (record.meldCount >= 4) return SeatName(seat) + " declares a fifth meld";
    AddMeld(state, seat, {t, t, t, t});
    ClearEveryTile(record.hand, t);
  } else {
    // Points into the seat's own melds, so writing its fourth tile below changes the table
    // directly.
    MeldRecord* pung = ExposedPungOf(record, t);
    if (!pung) return SeatName(seat) + " adds " + TileToName(t) + " to a pung it has not shown";
    if (CopiesInHand(state, seat, t) == 0)
      return SeatName(seat) + " adds " + TileToName(t) + ", which is not in its hand";
    (*pung)[3] = t;
    RemoveOneTile(record.hand, t);
  }
  SortSeat(state, seat);
  // The seat must take a replacement before it can discard or declare again. claimable is still -1
  // from its draw or claim, so no other seat can win on the kong's tile.
  turn.drawer = seat;
  turn.discarder = -1;
  return "";
}

std::string Win(GameState& state, const GameEvent& event, const HandShapeTables& tables) {
  TableTurn& turn = state.turn;
  const int seat = event.seat;
  // Each delta is a 32-bit figure; their sum is not (2147483647 + 1).
  int64_t sum = 0;
  for (int32_t delta : event.deltas) sum += delta;
  if (sum != 0) return "deltas " + ScoresText(event.deltas) + " sum to " + std::to_string(sum) + ", not zero";

  // A winner that names itself as target won on its own draw; otherwise target is the discarder.
  const bool selfDraw = event.target == seat;
  if (selfDraw) {
    if (seat != turn.discarder) return SeatName(seat) + " wins by self-draw out of turn";
    if (CopiesInHand(state, seat, event.tile) == 0)
      return SeatName(seat) + " wins on " + TileToName(event.tile) + ", which is not in its hand";
  } else {
    if (state.rules.DiscardWinAllowed != 1) return "a win on a discard, but the rules allow none";
    // InHand does not check a win's target, so it is compared with claimable before LastDiscard
    // uses it as a seat.
    if (turn.claimable < 0 || event.target != turn.claimable || LastDiscard(state, event.target) != event.tile)
      return SeatName(seat) + " wins on " + TileToName(event.tile) + ", which is not the last discard";
  }
  // On a self-draw the winning tile is already in the hand, and passing it again would count it
  // twice.
  const TileCode taken = selfDraw ? kNoTile : event.tile;
  if (!HandCompletesWith(state, tables, seat, taken)) return SeatName(seat) + " wins on an incomplete hand";

  const int32_t multiplier = HandMultiplier(state, seat, taken);
  // A multiplier of 0 in the event is not compared; any other value must equal the one worked out
  // here.
  if (event.multiplier != 0 && event.multiplier != multiplier)
    return "multiplier " + std::to_string(event.multiplier) + ", but the hand is worth " + std::to_string(multiplier);
  const SeatScores deltas = SettlementDeltas(state, seat, selfDraw ? kSelfDraw : event.target);
  // Deltas can sum to zero and still be wrong: [1,-1,0,0] is refused where the rules settle
  // [2,-2,0,0].
  if (deltas != event.deltas)
    return "deltas " + ScoresText(event.deltas) + ", but the rules settle " + ScoresText(deltas);
  // Added in 64 bits: totals near the 32-bit limit are refused rather than wrapped.
  SeatScores totals{};
  // Gathered in a local array, so a refusal at a later seat leaves the earlier totals unchanged.
  // For example, 2147483640 + 8 is one above the limit and is refused.
  for (int i = 0; i < kSeatCount; ++i) {
    const int64_t total = int64_t{state.matchTotals[i]} + deltas[i];
    if (total < std::numeric_limits<int32_t>::min() || total > std::numeric_limits<int32_t>::max())
      return "the totals after the hand leave the 32-bit range (" + SeatName(i) + ": " + std::to_string(total) + ")";
    totals[i] = static_cast<int32_t>(total);
  }
  state.handDeltas = deltas;
  state.matchTotals = totals;
  state.currentSeat = seat;
  turn.settled = true;
  return "";
}

std::string ExhaustiveDraw(GameState& state, const GameEvent& event) {
  for (int32_t delta : event.deltas)
    if (delta != 0) return "an exhaustive draw with deltas " + ScoresText(event.deltas);
  // An empty wall ends the hand only when a seat is due to draw. The seat that took the last tile
  // still has its move, as drawer is -1 until it discards or declares a kong.
  const bool wallEmpty = state.turn.drawer >= 0 && state.wallPos >= state.wallCount;
  if (!wallEmpty && !AnyRowFull(state))
    return "an exhaustive draw with " + std::to_string(state.wallCount - state.wallPos) +
           " tiles left and no full discard row";
  state.handDeltas = {};
  state.turn.settled = true;
  return "";
}

std::string EndHand(GameState& state, const GameEvent& event) {
  if (!state.turn.settled) return "the hand ends without a win or a draw";
  // Win has already added the deltas and an exhaustive draw leaves the totals alone, so the event
  // must repeat the state's totals exactly.
  if (event.totals != state.matchTotals)
    return "end_kyoku totals " + ScoresText(event.totals) + ", but the hand leaves " + ScoresText(state.matchTotals);
  // settled stays true until StartHand installs fresh bookkeeping.
  state.turn.inHand = false;
  return "";
}

// An event inside a hand, which the hand's state allows.
std::string InHand(GameState& state, const GameEvent& event, const HandShapeTables& tables) {
  if (!state.turn.inHand) return "an event outside a hand";
  // Once won or drawn, the hand only ends.
  if (state.turn.settled && event.kind != GameEventKind::EndHand) {
    const bool settlement = event.kind == GameEventKind::Win || event.kind == GameEventKind::ExhaustiveDraw;
    return settlement ? "a second settlement of the hand"
                      : std::string("a \"") + MjaiTypeName(event.kind) + "\" after the hand was settled";
  }
  const bool claim = event.kind == GameEventKind::Chow || event.kind == GameEventKind::Pung ||
                     event.kind == GameEventKind::OpenKong;
  // The handlers index seats by event.seat, so it is checked once here. The hand's end and an
  // exhaustive draw do not use a seat and are let through.
  if (event.kind != GameEventKind::EndHand && event.kind != GameEventKind::ExhaustiveDraw &&
      (!IsSeat(event.seat) || (claim && !IsSeat(event.target))))
    return "an event for a seat not at the table";
  switch (event.kind) {
    case GameEventKind::Draw: return Draw(state, event);
    case GameEventKind::Discard: return Discard(state, event);
    case GameEventKind::Chow:
    case GameEventKind::Pung:
    case GameEventKind::OpenKong: return Claim(state, event);
    case GameEventKind::ConcealedKong:
    case GameEventKind::AddedKong: return OwnKong(state, event);
    case GameEventKind::Win: return Win(state, event, tables);
    case GameEventKind::ExhaustiveDraw: return ExhaustiveDraw(state, event);
    case GameEventKind::EndHand: return EndHand(state, event);
    default: return "";
  }
}

}  // namespace

std::string ScoresText(const SeatScores& scores) {
  std::string text = "[";
  for (int i = 0; i < kSeatCount; ++i) text += (i ? "," : "") + std::to_string(scores[i]);
  return text + "]";
}

std::string Apply(GameState& state, const GameEvent& event, const HandShapeTables& tables) {
  // A table cue changes nothing in the hand; it only moves the turn marker
  // to the seat whose turn begins or which calls its win.
  if (IsTableCue(event.kind)) {
    // Cues are handled before any hand check, so they also pass outside a hand or after its
    // settlement. A cue without a valid seat leaves the marker where it is.
    if (IsSeat(event.seat)) state.currentSeat = event.seat;
    return "";
  }
  switch (event.kind) {
    // Starting a match changes nothing here; rules, totals and dealer arrive with the StartHand
    // event.
    case GameEventKind::StartMatch: return state.turn.inHand ? "a match starts inside a hand" : "";
    case GameEventKind::StartHand: return StartHand(state, event);
    case GameEventKind::EndMatch: return state.turn.inHand ? "the match ends inside a hand" : "";
    default: return InHand(state, event, tables);
  }
}

void ApplyOrThrow(GameState& state, const GameEvent& event, const HandShapeTables& tables) {
  if (std::string error = Apply(state, event, tables); !error.empty())
    throw std::logic_error("the table refused its own move: " + error);
}

}  // namespace velmora
