/*
 * Keeps one seat's picture of the table, either by following events through Apply or by reading a
 * laid-out position in OfTable. Apply hands the larger events to StartHand, Discard, Claim and
 * OwnKong, which finish their checks before they write, so a refused event leaves no half-made
 * change. A StartHand event has to come first, since a new view counts its hand as over and
 * refuses draws, discards and melds. Visible, Unseen, OwnCounts and Bytes are then computed from
 * that state on demand.
 */
#include "game/seat_view.h"

#include <algorithm>

#include "game/wall_dealing.h"

namespace velmora {

namespace {

// Tiles the claimant shows from its own hand with each kind of claim.
int OwnTilesOfClaim(GameEventKind kind) {
  // The discard supplies the remaining tile: two of its own make a chow or pung of three, three
  // make a kong of four.
  return kind == GameEventKind::OpenKong ? 3 : 2;
}

}  // namespace

// A seat out of range becomes East, so seat_ can index the arrays without further checks.
SeatView::SeatView(int seat) : seat_(IsSeat(seat) ? seat : kEastSeat) {}

bool SeatView::Apply(const GameEvent& event) {
  switch (event.kind) {
    case GameEventKind::StartMatch:
      rules_ = event.rules;
      scores_ = {};
      return true;
    case GameEventKind::StartHand:
      return StartHand(event);
    // Another seat's draw changes only public figures: its tile must be a valid kind but is not
    // stored. Only the own draw reaches own_ and ownDrawn_.
    case GameEventKind::Draw: {
      if (!IsSeat(event.seat) || !IsTileKind(event.tile) || wallLeft_ <= 0 || handOver_) return false;
      if (event.seat == seat_) {
        ++own_[event.tile];
        ownDrawn_ = event.tile;
      }
      --wallLeft_;
      ++seats_[event.seat].concealedCount;
      currentSeat_ = event.seat;
      return true;
    }
    case GameEventKind::Discard:
      return Discard(event);
    case GameEventKind::Chow:
    case GameEventKind::Pung:
    case GameEventKind::OpenKong:
      return Claim(event);
    case GameEventKind::ConcealedKong:
    case GameEventKind::AddedKong:
      return OwnKong(event);
    case GameEventKind::Win:
    // Closes the hand to further draws, discards and melds but leaves the scores alone; the new
    // totals arrive with EndHand.
    case GameEventKind::ExhaustiveDraw:
      handOver_ = true;
      return true;
    case GameEventKind::EndHand:
    case GameEventKind::EndMatch:
      handOver_ = true;
      scores_ = event.totals;
      return true;
    case GameEventKind::Turn:
      if (!IsSeat(event.seat)) return false;
      currentSeat_ = event.seat;
      return true;
    case GameEventKind::WinCall:
      return true;
  }
  return false;
}

bool SeatView::StartHand(const GameEvent& event) {
  // Counted into a local first, because a bad tile, dealer or wall size must refuse the event
  // before the old hand is overwritten.
  TileCounts own{};
  for (TileCode tile : event.hands[seat_]) {
    if (!IsTileKind(tile)) return false;
    ++own[tile];
  }
  const TileCounts wall = WallKindCounts(event.rules);
  int wallTiles = 0;
  for (TileCode k = 1; k <= kKindCount; ++k) wallTiles += wall[k];
  if (!IsSeat(event.dealer) || wallTiles < kDealtTiles) return false;

  rules_ = event.rules;
  handNumber_ = event.handNumber;
  dealer_ = event.dealer;
  scores_ = event.totals;
  currentSeat_ = event.dealer;
  handOver_ = false;
  wallLeft_ = wallTiles - kDealtTiles;
  discardsInHand_ = 0;
  own_ = own;
  ownDrawn_ = kNoTile;
  seats_ = {};
  // All seats start at thirteen, the dealer included; a fourteenth tile is counted only when its
  // Draw event arrives.
  for (ViewSeat& seat : seats_) seat.concealedCount = 13;
  return true;
}

SeatView SeatView::OfTable(const GameState& state, int seat) {
  SeatView view(seat);
  view.rules_ = state.rules;
  view.handNumber_ = state.handNumber;
  view.dealer_ = state.dealer;
  view.scores_ = state.matchTotals;
  view.currentSeat_ = state.currentSeat;
  view.handOver_ = false;
  view.wallLeft_ = state.wallCount - state.wallPos;
  for (TileCode tile : state.seats[view.seat_].hand)
    if (IsTileKind(tile)) ++view.own_[tile];
  view.ownDrawn_ = state.seats[view.seat_].hand[13];
  int longest = 0;
  for (int s = 0; s < kSeatCount; ++s) {
    const SeatRecord& record = state.seats[s];
    ViewSeat& out = view.seats_[s];
    // Counts filled slots, the drawn tile in slot 13 included, and notes nothing else about
    // another seat's tiles.
    for (TileCode tile : record.hand) out.concealedCount += tile != kNoTile;
    for (int m = 0; m < record.meldCount; ++m) {
      const MeldRecord& tiles = record.melds[m];
      ViewMeld& meld = out.melds[out.meldCount++];
      meld.tiles = tiles;
      // The kind is read off the tiles alone. Whatever is neither a run nor an exposed pung
      // becomes a concealed kong, whose default claimed, from and discardIndex already say that no
      // row gave a tile.
      meld.kind = IsRun(tiles)                          ? ViewMeldKind::Chow
                  : ExposedPungKind(tiles) != kNoTile ? ViewMeldKind::Pung
                                                      : ViewMeldKind::ConcealedKong;
    }
    out.discardCount = record.discardCount;
    longest = std::max(longest, record.discardCount);
  }
  // Numbers the discards round by round. With rows of 2, 1, 0 and 1 tiles, the first seat's get
  // places 0 and 3, the second seat's 1 and the fourth seat's 2.
  for (int i = 0; i < longest; ++i)
    for (int s = 0; s < kSeatCount; ++s)
      if (i < state.seats[s].discardCount)
        view.seats_[s].discards[i] = {state.seats[s].discards[i], false, -1,
                                      static_cast<int16_t>(view.discardsInHand_++)};
  return view;
}

// Removes all the copies or none, so a caller can use it as its last check and return false with
// the hand intact.
bool SeatView::TakeOwn(TileCode tile, int copies) {
  if (!IsTileKind(tile) || own_[tile] < copies) return false;
  own_[tile] -= copies;
  return true;
}

bool SeatView::Discard(const GameEvent& event) {
  if (!IsSeat(event.seat) || !IsTileKind(event.tile) || handOver_) return false;
  ViewSeat& row = seats_[event.seat];
  if (row.discardCount >= kDiscardRowCapacity || row.concealedCount <= 0) return false;
  if (event.seat == seat_) {
    if (!TakeOwn(event.tile, 1)) return false;
    ownDrawn_ = kNoTile;
  }
  // Takes the next place in the hand's common order, so discardsInHand_ always equals the number
  // of discards numbered so far.
  row.discards[row.discardCount++] = {event.tile, event.fromDraw, -1, static_cast<int16_t>(discardsInHand_++)};
  --row.concealedCount;
  currentSeat_ = event.seat;
  return true;
}

bool SeatView::Claim(const GameEvent& event) {
  const int32_t claimant = event.seat, target = event.target;
  if (!IsSeat(claimant) || !IsSeat(target) || claimant == target || handOver_) return false;
  ViewSeat& taker = seats_[claimant];
  ViewSeat& giver = seats_[target];
  if (giver.discardCount == 0 || taker.meldCount >= 4) return false;
  ViewDiscard& taken = giver.discards[giver.discardCount - 1];
  // Only the newest tile of the giver's row can be taken, and only once. It stays in the row,
  // marked with its claimant, so later row indexes do not shift.
  if (taken.tile != event.tile || taken.claimedBy >= 0) return false;

  const int own = OwnTilesOfClaim(event.kind);
  ViewMeld meld;
  meld.claimed = event.tile;
  meld.from = static_cast<int8_t>(target);
  meld.discardIndex = static_cast<int8_t>(giver.discardCount - 1);
  if (event.kind == GameEventKind::Chow) {
    // The claimed tile may be any of the three, so the codes are sorted before the run test:
    // taking 5 with 6 and 4 gives 4 5 6.
    std::array<TileCode, 3> run{event.tile, event.consumed[0], event.consumed[1]};
    std::sort(run.begin(), run.end());
    meld.kind = ViewMeldKind::Chow;
    meld.tiles = {run[0], run[1], run[2], kNoTile};
    if (!IsChowRun(meld.tiles)) return false;
  } else {
    for (int i = 0; i < own; ++i)
      if (event.consumed[i] != event.tile) return false;
    meld.kind = event.kind == GameEventKind::Pung ? ViewMeldKind::Pung : ViewMeldKind::OpenKong;
    meld.tiles = {event.tile, event.tile, event.tile, own == 3 ? event.tile : kNoTile};
  }
  if (taker.concealedCount < own) return false;
  if (claimant == seat_) {
    // Works on a copy so that a pair needs two copies: consuming the same tile twice with one in
    // hand passes the first round, finds zero in the second and refuses, with own_ untouched.
    TileCounts after = own_;
    for (int i = 0; i < own; ++i) {
      const TileCode tile = event.consumed[i];
      if (!IsTileKind(tile) || after[tile] == 0) return false;
      --after[tile];
    }
    own_ = after;
    ownDrawn_ = kNoTile;
  }
  taken.claimedBy = static_cast<int8_t>(claimant);
  taker.melds[taker.meldCount++] = meld;
  // Only the tiles from the hand leave it: a pung takes thirteen to eleven, an open kong thirteen
  // to ten.
  taker.concealedCount -= own;
  currentSeat_ = claimant;
  return true;
}

bool SeatView::OwnKong(const GameEvent& event) {
  if (!IsSeat(event.seat) || !IsTileKind(event.tile) || handOver_) return false;
  ViewSeat& seat = seats_[event.seat];
  const bool mine = event.seat == seat_;
  if (event.kind == GameEventKind::ConcealedKong) {
    if (seat.meldCount >= 4 || seat.concealedCount < 4) return false;
    if (mine && !TakeOwn(event.tile, 4)) return false;
    ViewMeld meld;
    meld.kind = ViewMeldKind::ConcealedKong;
    meld.tiles = {event.tile, event.tile, event.tile, event.tile};
    seat.melds[seat.meldCount++] = meld;
    seat.concealedCount -= 4;
  } else {
    // An added kong needs an exposed pung of the same kind. That meld is changed in place, keeping
    // its claimed tile, discarder and row index, so meldCount does not grow.
    ViewMeld* pung = nullptr;
    for (int i = 0; i < seat.meldCount; ++i)
      if (ExposedPungKind(seat.melds[i].tiles) == event.tile) pung = &seat.melds[i];
    if (!pung || seat.concealedCount < 1) return false;
    if (mine && !TakeOwn(event.tile, 1)) return false;
    pung->kind = ViewMeldKind::AddedKong;
    pung->tiles[3] = event.tile;
    --seat.concealedCount;
  }
  // Cleared even if the kong used other tiles than the drawn one: what remains is one plain hand
  // until the next draw.
  if (mine) ownDrawn_ = kNoTile;
  currentSeat_ = event.seat;
  return true;
}

// CountHand is called for the meld word it puts in slot 0. The slots array holds at most fourteen
// tiles, so the kind counts are copied from own_ afterwards, starting at 1 to keep that word.
TileCounts SeatView::OwnCounts() const {
  HandSlots slots{};
  int n = 0;
  for (TileCode k = 1; k <= kKindCount; ++k)
    for (int c = 0; c < own_[k] && n < 14; ++c) slots[n++] = k;
  MeldRecords melds{};
  const ViewSeat& mine = seats_[seat_];
  for (int i = 0; i < mine.meldCount; ++i) melds[i] = mine.melds[i].tiles;
  TileCounts counts = CountHand(slots, mine.meldCount, melds);
  // More than fourteen concealed tiles never happen in play; count them all.
  for (TileCode k = 1; k <= kKindCount; ++k) counts[k] = own_[k];
  return counts;
}

TileCounts SeatView::Visible() const {
  TileCounts seen = own_;
  seen[0] = 0;
  for (const ViewSeat& seat : seats_) {
    // A claimed discard is skipped because its meld counts it: after a pung of a discard the kind
    // shows three copies, not four.
    for (int i = 0; i < seat.discardCount; ++i)
      if (seat.discards[i].claimedBy < 0) ++seen[seat.discards[i].tile];
    for (int i = 0; i < seat.meldCount; ++i)
      for (TileCode tile : seat.melds[i].tiles)
        if (tile != kNoTile) ++seen[tile];
  }
  return seen;
}

TileCounts SeatView::Unseen() const {
  const TileCounts wall = WallKindCounts(rules_);
  const TileCounts seen = Visible();
  TileCounts unseen{};
  // With four copies in the wall, one in hand and two on rows, one is unseen. The floor at zero
  // covers positions showing more copies than the rules' wall has.
  for (TileCode k = 1; k <= kKindCount; ++k) unseen[k] = std::max(0, wall[k] - seen[k]);
  return unseen;
}

std::vector<uint8_t> SeatView::Bytes() const {
  std::vector<uint8_t> bytes;
  auto put = [&bytes](int64_t value) {
    // Four bytes, lowest first. Going through uint64_t gives negative values a defined pattern: a
    // claimedBy of -1 becomes four bytes of 255.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
  };
  put(seat_);
  put(rules_.MissingGroupRule), put(rules_.WildTile), put(rules_.AllPungsRule), put(rules_.FlushRule);
  put(rules_.DealerDoubleRule), put(rules_.ChowAllowed), put(rules_.DiscardWinAllowed);
  put(handNumber_), put(dealer_), put(currentSeat_), put(handOver_), put(wallLeft_), put(discardsInHand_), put(ownDrawn_);
  for (int32_t score : scores_) put(score);
  for (TileCode k = 1; k <= kKindCount; ++k) put(own_[k]);
  for (const ViewSeat& seat : seats_) {
    // The counts come before the lists they measure, so unused array slots can be left out without
    // two different views sharing the same bytes.
    put(seat.concealedCount), put(seat.discardCount), put(seat.meldCount);
    for (int i = 0; i < seat.discardCount; ++i)
      put(seat.discards[i].tile), put(seat.discards[i].fromDraw), put(seat.discards[i].claimedBy),
          put(seat.discards[i].order);
    for (int i = 0; i < seat.meldCount; ++i) {
      const ViewMeld& meld = seat.melds[i];
      put(static_cast<int>(meld.kind)), put(meld.claimed), put(meld.from), put(meld.discardIndex);
      for (TileCode tile : meld.tiles) put(tile);
    }
  }
  return bytes;
}

}  // namespace velmora
