#include "game/claim_resolution.h"

#include "game/seat_decisions.h"
#include "game/hand_outcome.h"
#include "game/scoring.h"
#include "game/seat_player.h"
#include "game/turn_loop.h"

namespace velmora {

namespace {

int32_t ChowBitOf(ClaimChoice choice) {
  switch (choice) {
    case ClaimChoice::ChowBelow: return kChowBelow;
    case ClaimChoice::ChowAround: return kChowAround;
    default: return kChowAbove;
  }
}

// The engine seat's answer carried out, the claim's event emitted once the
// meld is on the table (the table view listener calls it and redraws the
// discarder; the claimant shows with the tile it throws in exchange). A
// claimant does not draw, except the replacement after a kong.
void ExecuteEngineClaim(FlowContext& flow, int discarder, int claimant, TileCode t,
                        const ClaimDecision& decision) {
  GameState& state = flow.state;
  SeatRecord& seat = state.seats[claimant];

  if (decision.choice == ClaimChoice::Kong) {
    AddMeld(state, claimant, {t, t, t, t});
    TakeLastDiscard(state, discarder);
    ClearEveryTile(seat.hand, t);
    SortSeat(state, claimant);
    flow.events.Emit(ClaimEvent(GameEventKind::OpenKong, claimant, discarder, t, t, t, t));
    SeatTurn(flow, claimant);
    return;
  }

  GameEvent claim;
  if (decision.choice == ClaimChoice::Pung) {
    claim = ClaimEvent(GameEventKind::Pung, claimant, discarder, t, t, t);
    AddMeld(state, claimant, {t, t, t, 0});
    RemoveOneTile(seat.hand, t);
    RemoveOneTile(seat.hand, t);
  } else {
    const ChowShape chow = ChowShapeOf(ChowBitOf(decision.choice), t);
    claim = ClaimEvent(GameEventKind::Chow, claimant, discarder, t, chow.given[0], chow.given[1]);
    AddMeld(state, claimant, chow.meld);
    RemoveOneTile(seat.hand, chow.given[0]);
    RemoveOneTile(seat.hand, chow.given[1]);
  }
  TakeLastDiscard(state, discarder);
  flow.events.Emit(claim);

  TileCode discard = decision.discard;
  if (CopiesInHand(state, claimant, discard) == 0) {
    // The decision always names a tile left after the claim; keep the hand
    // legal should it ever not.
    for (TileCode tile : seat.hand)
      if (tile != kNoTile) discard = tile;
  }
  PutOnDiscardRow(state, claimant, discard);
  flow.events.Emit(SeatTileEvent(GameEventKind::Discard, claimant, discard));
  ResolveDiscard(flow, claimant);
}

bool AnyRowFull(const GameState& state) {
  for (const SeatRecord& seat : state.seats)
    if (seat.discardCount >= kFullDiscardRow) return true;
  return false;
}

// Copies of t among the seat's concealed tiles between turns (slots 0..12).
int CopiesBetweenTurns(const GameState& state, int seat, TileCode t) {
  int copies = 0;
  for (int slot = 0; slot < 13; ++slot) copies += state.seats[seat].hand[slot] == t;
  return copies;
}

}  // namespace

ChowShape ChowShapeOf(int32_t chowBit, TileCode t) {
  if (chowBit == kChowBelow) return {{t - 2, t - 1, t, 0}, {t - 2, t - 1}};
  if (chowBit == kChowAround) return {{t - 1, t, t + 1, 0}, {t - 1, t + 1}};
  return {{t, t + 1, t + 2, 0}, {t + 1, t + 2}};
}

int32_t ChowOptionsOf(const GameState& state, int seat, TileCode t) {
  if (state.rules.ChowAllowed != 1 || !IsSuited(t)) return 0;
  const TileCounts counts = SeatCounts(state, seat);
  const int rank = RankOf(t);
  int32_t options = 0;
  if (rank >= 3 && counts[t - 1] > 0 && counts[t - 2] > 0) options |= kChowBelow;
  if (rank >= 2 && rank <= 8 && counts[t - 1] > 0 && counts[t + 1] > 0) options |= kChowAround;
  if (rank <= 7 && counts[t + 1] > 0 && counts[t + 2] > 0) options |= kChowAbove;
  return options;
}

void ResolveDiscard(FlowContext& flow, int discarder) {
  GameState& state = flow.state;
  if (AnyRowFull(state)) {
    EndHand(flow, discarder, kExhaustiveDraw);
    return;
  }
  const TileCode t = LastDiscard(state, discarder);

  if (state.rules.DiscardWinAllowed == 1) {
    for (int step = 1; step < kSeatCount; ++step) {
      const int seat = (discarder + step) % kSeatCount;
      if (!CompletesWith(flow, seat, t)) continue;
      if (seat != kUserSeat) {
        state.currentSeat = seat;
        // A far seat calls before the hand is settled.
        flow.events.Emit(SeatTileEvent(GameEventKind::WinCall, seat, kNoTile));
        EndHand(flow, seat, discarder);
        return;
      }
      if (state.pendingDiscarder == kNoSeat) {
        OfferClaimButtons(flow, kWinButton | kPassButton);
        state.pendingDiscarder = discarder;
        state.promptState = PromptState::DiscardWinPrompt;
        return;
      }
      // The user has just passed on this win: skip it once.
      state.pendingDiscarder = kNoSeat;
    }
  }

  for (int step = 2; step < kSeatCount; ++step) {
    const int seat = (discarder + step) % kSeatCount;
    const int copies = CopiesBetweenTurns(state, seat, t);
    if (copies < 2) continue;
    if (seat != kUserSeat) {
      const ClaimDecision decision = PlayerOf(flow, seat).DecideFarClaim(discarder, t);
      if (decision.choice == ClaimChoice::None)
        NextSeatTurn(flow, discarder);
      else
        ExecuteEngineClaim(flow, discarder, seat, t, decision);
      return;
    }
    ClaimButtonSet buttons = kPungButton | kPassButton;
    if (copies == 3) buttons |= kKongButton;
    OfferClaimButtons(flow, buttons);
    state.pendingDiscarder = discarder;
    state.promptState = PromptState::PungPrompt;
    return;
  }

  NextSeatTurn(flow, discarder);
}

void NextSeatTurn(FlowContext& flow, int discarder) {
  GameState& state = flow.state;
  const int seat = NextSeat(discarder);
  const TileCode t = LastDiscard(state, discarder);

  const bool canWin = state.rules.DiscardWinAllowed == 1 && CompletesWith(flow, seat, t);
  if (canWin && seat != kUserSeat) {
    state.currentSeat = seat;
    // The next seat calls once the hand is over.
    EndHand(flow, seat, discarder);
    flow.events.Emit(SeatTileEvent(GameEventKind::WinCall, seat, kNoTile));
    return;
  }

  const int copies = CopiesBetweenTurns(state, seat, t);
  const int32_t chows = ChowOptionsOf(state, seat, t);
  const int32_t options = chows | (copies >= 2 ? kPungOption : 0);
  if (options == 0 && !canWin) {
    SeatTurn(flow, seat);
    return;
  }

  if (seat == kUserSeat) {
    state.chowOptions = chows;
    ClaimButtonSet buttons = kPassButton;
    if (chows) buttons |= kChowButton;
    if (options & kPungOption) buttons |= kPungButton;
    if ((options & kPungOption) && copies == 3) buttons |= kKongButton;
    if (canWin) buttons |= kWinButton;
    OfferClaimButtons(flow, buttons);
    state.promptState = PromptState::LeftDiscardPrompt;
    return;
  }

  const ClaimDecision decision = PlayerOf(flow, seat).DecideNextSeatClaim(discarder, t, options);
  if (decision.choice == ClaimChoice::None || decision.choice == ClaimChoice::Kong)
    SeatTurn(flow, seat);
  else
    ExecuteEngineClaim(flow, discarder, seat, t, decision);
}

}  // namespace velmora
