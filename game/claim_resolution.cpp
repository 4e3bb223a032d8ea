#include "game/claim_resolution.h"

#include <stdexcept>

#include "game/hand_outcome.h"
#include "game/scoring.h"
#include "game/turn_loop.h"

namespace velmora {

namespace {

// Asks `seat` about the discard from its place and carries out an answer
// given at once.
void AskClaim(FlowContext& flow, int discarder, int seat, ClaimPlace place, const ClaimOffer& offer) {
  const DiscardQuestion question{discarder, LastDiscard(flow.state, discarder), place, offer};
  PlayClaimAnswer(flow, discarder, seat, place, AnswererOf(flow, seat).OnDiscard(flow, seat, question));
}

}  // namespace

void ResolveDiscard(FlowContext& flow, int discarder) {
  GameState& state = flow.state;
  const DiscardClaims claims = ClaimsOnDiscard(state, flow.tables, discarder);
  if (claims.rowFull) {
    EndHand(flow, discarder, kExhaustiveDraw);
    return;
  }

  for (const int seat : claims.winners) {
    ClaimOffer win;
    win.seat = seat;
    win.win = true;
    const DiscardQuestion question{discarder, claims.tile, ClaimPlace::Winner, win};
    const SeatAnswer answer = AnswererOf(flow, seat).OnDiscard(flow, seat, question);
    // A win passed at once leaves the discard to the seats after it.
    if (answer.kind == AnswerKind::Pass) continue;
    PlayClaimAnswer(flow, discarder, seat, ClaimPlace::Winner, answer);
    return;
  }

  if (claims.far.seat != kNoSeat) {
    AskClaim(flow, discarder, claims.far.seat, ClaimPlace::Far, claims.far);
    return;
  }
  NextSeatTurn(flow, discarder);
}

void NextSeatTurn(FlowContext& flow, int discarder) {
  const ClaimOffer next = ClaimsOnDiscard(flow.state, flow.tables, discarder).next;
  if (!next.any()) {
    SeatTurn(flow, next.seat);
    return;
  }
  AskClaim(flow, discarder, next.seat, ClaimPlace::Next, next);
}

void PlayClaimAnswer(FlowContext& flow, int discarder, int seat, ClaimPlace place, const SeatAnswer& answer) {
  const TileCode t = LastDiscard(flow.state, discarder);
  const bool calls = AnswererOf(flow, seat).CallsWins();
  switch (answer.kind) {
    case AnswerKind::Later:
      return;

    case AnswerKind::Win:
      // A winner in turn order calls before the hand is settled; the next
      // seat calls once it is over.
      if (place == ClaimPlace::Winner) {
        if (calls) PlayEvent(flow, SeatTileEvent(GameEventKind::WinCall, seat, kNoTile));
        EndHand(flow, seat, discarder);
      } else {
        EndHand(flow, seat, discarder);
        if (calls) PlayEvent(flow, SeatTileEvent(GameEventKind::WinCall, seat, kNoTile));
      }
      return;

    case AnswerKind::Pass:
      if (place == ClaimPlace::Winner)
        ResolveDiscard(flow, discarder);
      else if (place == ClaimPlace::Far)
        NextSeatTurn(flow, discarder);
      else
        SeatTurn(flow, seat);
      return;

    // The claim's event played once built (the table view listener calls it
    // and redraws the discarder; the claimant shows with the tile it throws
    // in exchange). A claimant does not draw, except the replacement after a
    // kong.
    case AnswerKind::OpenKong:
      PlayEvent(flow, ClaimEvent(GameEventKind::OpenKong, seat, discarder, t, t, t, t));
      SeatTurn(flow, seat);
      return;

    case AnswerKind::Pung:
    case AnswerKind::Chow: {
      if (answer.kind == AnswerKind::Pung) {
        PlayEvent(flow, ClaimEvent(GameEventKind::Pung, seat, discarder, t, t, t));
      } else {
        const ChowShape chow = ChowShapeOf(answer.chowBit, t);
        PlayEvent(flow, ClaimEvent(GameEventKind::Chow, seat, discarder, t, chow.given[0], chow.given[1]));
      }
      const SeatAnswer discard = AnswererOf(flow, seat).AfterClaim(flow, seat, answer.tile);
      if (discard.kind != AnswerKind::Later) PlayTurnAnswer(flow, seat, discard);
      return;
    }

    default:
      throw std::logic_error("not an answer to a claim on a discard");
  }
}

}  // namespace velmora
