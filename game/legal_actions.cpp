/*
 * Works out what a seat may do from the table as it stands, changing nothing: the wins, kongs and
 * discards after a draw, and the claims on a discard. OptionsAfterDraw and ClaimsOnDiscard combine
 * the smaller checks above them, which count the seat's tiles and apply the rule settings.
 * ClaimsOnDiscard reads the discard from the end of the discarder's row, so the tile must already
 * lie there.
 */
#include "game/legal_actions.h"

#include "engine/completion.h"
#include "game/flow_context.h"

namespace velmora {

namespace {

// Copies of t among the seat's concealed tiles between turns (slots 0..12).
int CopiesBetweenTurns(const GameState& state, int seat, TileCode t) {
  int copies = 0;
  for (int slot = 0; slot < 13; ++slot) copies += state.seats[seat].hand[slot] == t;
  return copies;
}

}  // namespace

const MeldRecord* ExposedPungOf(const SeatRecord& record, TileCode kind) {
  for (int m = 0; m < record.meldCount; ++m)
    if (kind != kNoTile && ExposedPungKind(record.melds[m]) == kind) return &record.melds[m];
  return nullptr;
}

MeldRecord* ExposedPungOf(SeatRecord& record, TileCode kind) {
  return const_cast<MeldRecord*>(ExposedPungOf(static_cast<const SeatRecord&>(record), kind));
}

bool HandCompletesWith(const GameState& state, const HandShapeTables& tables, int seat, TileCode extra) {
  TileCounts counts = SeatCounts(state, seat);
  if (extra != kNoTile) ++counts[extra];
  return IsComplete(counts, tables, state.rules.WildTile);
}

bool AnyRowFull(const GameState& state) {
  for (const SeatRecord& seat : state.seats)
    if (seat.discardCount >= kFullDiscardRow) return true;
  return false;
}

int32_t ChowOptionsOf(const GameState& state, int seat, TileCode t) {
  if (state.rules.ChowAllowed != 1 || !IsSuited(t)) return 0;
  const TileCounts counts = SeatCounts(state, seat);
  const int rank = RankOf(t);
  int32_t options = 0;
  // The rank limits keep the run inside one suit; without them t + 1 after a 9 would leave it. A 3
  // with 1, 2 and 4 in hand gives kChowBelow | kChowAround.
  if (rank >= 3 && counts[t - 1] > 0 && counts[t - 2] > 0) options |= kChowBelow;
  if (rank >= 2 && rank <= 8 && counts[t - 1] > 0 && counts[t + 1] > 0) options |= kChowAround;
  if (rank <= 7 && counts[t + 1] > 0 && counts[t + 2] > 0) options |= kChowAbove;
  return options;
}

ChowShape ChowShapeOf(int32_t chowBit, TileCode t) {
  if (chowBit == kChowBelow) return {{t - 2, t - 1, t, 0}, {t - 2, t - 1}};
  if (chowBit == kChowAround) return {{t - 1, t, t + 1, 0}, {t - 1, t + 1}};
  return {{t, t + 1, t + 2, 0}, {t + 1, t + 2}};
}

bool CanDeclareKong(const GameState& state, int seat, TileCode kind) {
  if (kind == kNoTile || CopiesInHand(state, seat, kind) == 0) return false;
  const SeatRecord& record = state.seats[seat];
  // A pung already on the table needs one more copy and no new meld slot; otherwise all four
  // copies and a free slot among the four melds are required.
  if (ExposedPungOf(record, kind)) return true;
  return CopiesInHand(state, seat, kind) == kCopiesPerKind && record.meldCount < 4;
}

TileCode UserKongCandidate(const GameState& state) {
  const SeatRecord& user = state.seats[kUserSeat];
  const TileCounts counts = SeatCounts(state, kUserSeat);
  TileCode candidate = kNoTile;
  for (TileCode k = 1; k <= kKindCount && candidate == kNoTile; ++k)
    if (counts[k] == kCopiesPerKind) candidate = k;
  // A pung to extend overrides four concealed copies, and a later meld overrides an earlier: with
  // four of kind 5 in hand and a pung of 9 plus its fourth tile, the answer is 9.
  for (int m = 0; m < user.meldCount; ++m)
    if (const TileCode kind = ExposedPungKind(user.melds[m]); kind != kNoTile && counts[kind] > 0) candidate = kind;
  return candidate;
}

DrawOptions OptionsAfterDraw(const GameState& state, const HandShapeTables& tables, int seat) {
  DrawOptions options;
  options.win = HandCompletesWith(state, tables, seat, kNoTile);
  const TileCounts counts = SeatCounts(state, seat);
  for (TileCode kind = 1; kind <= kKindCount; ++kind) {
    if (counts[kind] > 0) options.discards.push_back(kind);
    if (CanDeclareKong(state, seat, kind)) options.kongKinds.push_back(kind);
  }
  if (seat == kUserSeat) options.offeredKong = UserKongCandidate(state);
  return options;
}

DiscardClaims ClaimsOnDiscard(const GameState& state, const HandShapeTables& tables, int discarder) {
  DiscardClaims claims;
  const TileCode t = LastDiscard(state, discarder);
  claims.tile = t;
  claims.next.seat = NextSeat(discarder);
  // A full row rules out every claim, wins included, so only the tile and the next seat are filled
  // in.
  if (AnyRowFull(state)) {
    claims.rowFull = true;
    return claims;
  }
  const bool discardWin = state.rules.DiscardWinAllowed == 1;
  if (discardWin)
    for (int step = 1; step < kSeatCount; ++step)
      if (const int seat = (discarder + step) % kSeatCount; HandCompletesWith(state, tables, seat, t))
        claims.winners.push_back(seat);

  // At most one far seat can qualify: the discard leaves three copies of its kind, too few for two
  // seats to hold two each.
  for (int step = 2; step < kSeatCount && claims.far.seat == kNoSeat; ++step) {
    const int seat = (discarder + step) % kSeatCount;
    const int copies = CopiesBetweenTurns(state, seat, t);
    if (copies < 2) continue;
    claims.far = {seat, false, kPungOption, copies == 3};
  }

  ClaimOffer& next = claims.next;
  const int copies = CopiesBetweenTurns(state, next.seat, t);
  // Winners are listed in turn order from the discarder, so the next seat can only be at the
  // front.
  next.win = discardWin && !claims.winners.empty() && claims.winners.front() == next.seat;
  next.options = ChowOptionsOf(state, next.seat, t) | (copies >= 2 ? kPungOption : 0);
  next.kong = copies == 3;
  return claims;
}

}  // namespace velmora
