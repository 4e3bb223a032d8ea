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

// The engine seat's answer carried out, the claim's event played once built
// (the table view listener calls it and redraws the discarder; the claimant
// shows with the tile it throws in exchange). A claimant does not draw,
// except the replacement after a kong.
void ExecuteEngineClaim(FlowContext& flow, int discarder, int claimant, TileCode t,
                        const ClaimDecision& decision) {
  GameState& state = flow.state;
  const SeatRecord& seat = state.seats[claimant];

  if (decision.choice == ClaimChoice::Kong) {
    PlayEvent(flow, ClaimEvent(GameEventKind::OpenKong, claimant, discarder, t, t, t, t));
    SeatTurn(flow, claimant);
    return;
  }

  if (decision.choice == ClaimChoice::Pung) {
    PlayEvent(flow, ClaimEvent(GameEventKind::Pung, claimant, discarder, t, t, t));
  } else {
    const ChowShape chow = ChowShapeOf(ChowBitOf(decision.choice), t);
    PlayEvent(flow, ClaimEvent(GameEventKind::Chow, claimant, discarder, t, chow.given[0], chow.given[1]));
  }

  TileCode discard = decision.discard;
  if (CopiesInHand(state, claimant, discard) == 0) {
    // The decision always names a tile left after the claim; keep the hand
    // legal should it ever not.
    for (TileCode tile : seat.hand)
      if (tile != kNoTile) discard = tile;
  }
  PlayEvent(flow, SeatTileEvent(GameEventKind::Discard, claimant, discard));
  ResolveDiscard(flow, claimant);
}

}  // namespace

void ResolveDiscard(FlowContext& flow, int discarder) {
  GameState& state = flow.state;
  const DiscardClaims claims = ClaimsOnDiscard(state, flow.tables, discarder);
  if (claims.rowFull) {
    EndHand(flow, discarder, kExhaustiveDraw);
    return;
  }
  const TileCode t = claims.tile;

  for (const int seat : claims.winners) {
    if (seat != kUserSeat) {
      // A far seat calls before the hand is settled.
      PlayEvent(flow, SeatTileEvent(GameEventKind::WinCall, seat, kNoTile));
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

  if (const ClaimOffer& far = claims.far; far.seat != kNoSeat) {
    const int seat = far.seat;
    if (seat != kUserSeat) {
      const ClaimDecision decision = PlayerOf(flow, seat).DecideFarClaim(discarder, t);
      if (decision.choice == ClaimChoice::None)
        NextSeatTurn(flow, discarder);
      else
        ExecuteEngineClaim(flow, discarder, seat, t, decision);
      return;
    }
    ClaimButtonSet buttons = kPungButton | kPassButton;
    if (far.kong) buttons |= kKongButton;
    OfferClaimButtons(flow, buttons);
    state.pendingDiscarder = discarder;
    state.promptState = PromptState::PungPrompt;
    return;
  }

  NextSeatTurn(flow, discarder);
}

void NextSeatTurn(FlowContext& flow, int discarder) {
  GameState& state = flow.state;
  const ClaimOffer next = ClaimsOnDiscard(state, flow.tables, discarder).next;
  const int seat = next.seat;
  const TileCode t = LastDiscard(state, discarder);

  if (next.win && seat != kUserSeat) {
    // The next seat calls once the hand is over.
    EndHand(flow, seat, discarder);
    PlayEvent(flow, SeatTileEvent(GameEventKind::WinCall, seat, kNoTile));
    return;
  }

  if (!next.any()) {
    SeatTurn(flow, seat);
    return;
  }

  const int32_t options = next.options;
  if (seat == kUserSeat) {
    const int32_t chows = options & ~kPungOption;
    state.chowOptions = chows;
    ClaimButtonSet buttons = kPassButton;
    if (chows) buttons |= kChowButton;
    if (options & kPungOption) buttons |= kPungButton;
    if (next.kong) buttons |= kKongButton;
    if (next.win) buttons |= kWinButton;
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
