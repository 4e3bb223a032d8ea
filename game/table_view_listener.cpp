#include "game/table_view_listener.h"

#include "game/game_state.h"
#include "game/hand_outcome.h"
#include "game/seats.h"
#include "game/voice_ids.h"

namespace velmora {

namespace {

int ClaimVoice(const GameEvent& event) {
  switch (event.kind) {
    case GameEventKind::Chow: return ChowVoice(event.seat);
    case GameEventKind::Pung: return PungVoice(event.seat);
    default: return KongVoice(event.seat);
  }
}

}  // namespace

void TableViewListener::operator()(const GameEvent& event) {
  const int seat = event.seat;
  const bool engine = IsEngineSeat(seat);
  switch (event.kind) {
    case GameEventKind::StartHand:
      deferredCall_ = 0;
      view_.HideHandResult();
      for (int s = 0; s < kSeatCount; ++s) view_.ShowSeat(s);
      view_.ShowWindMarkers();
      // The rules stay as they are until the match is over.
      view_.SetRuleControlsEnabled(false);
      view_.ShowScoreboard();
      break;
    case GameEventKind::Turn: view_.ShowWindMarkers(); break;
    case GameEventKind::Draw: view_.RedrawSeat(seat); break;
    case GameEventKind::Discard:
      view_.RedrawSeat(seat);
      if (deferredCall_ != 0) view_.PlayVoice(deferredCall_);
      deferredCall_ = 0;
      if (engine) view_.PlayVoice(TileVoice(seat, event.tile));
      break;
    case GameEventKind::Chow:
    case GameEventKind::Pung:
    case GameEventKind::OpenKong: ShowClaim(event); break;
    case GameEventKind::ConcealedKong:
    case GameEventKind::AddedKong:
      // An engine seat's own kong shows with its replacement draw.
      if (engine)
        view_.PlayVoice(KongVoice(seat));
      else
        view_.RedrawSeat(seat);
      break;
    case GameEventKind::Win: view_.ShowHandResult(seat); break;
    case GameEventKind::ExhaustiveDraw: view_.ShowHandResult(kExhaustiveDraw); break;
    case GameEventKind::EndHand:
      // Heard after the statistics file, so the scoreboard counts this hand.
      if (event.handNumber == kHandsPerMatch) view_.SetRuleControlsEnabled(true);
      view_.ShowScoreboard();
      break;
    case GameEventKind::WinCall:
      if (engine) view_.PlayVoice(WinVoice(seat));
      break;
    default: break;
  }
}

// The order of the repaints and calls is the window's as it has always been.
void TableViewListener::ShowClaim(const GameEvent& event) {
  const int seat = event.seat;
  if (!IsEngineSeat(seat)) {
    // The user's chow answers a click on its own hand (or the chow button)
    // and repaints that hand first; a pung or kong takes the discard first.
    if (event.kind == GameEventKind::Chow) {
      view_.RedrawSeat(seat);
      view_.RedrawSeat(event.target);
    } else {
      view_.RedrawSeat(event.target);
      view_.RedrawSeat(seat);
    }
    return;
  }
  if (event.kind == GameEventKind::OpenKong) {
    // Called as the discard is taken; the replacement draw follows.
    view_.PlayVoice(ClaimVoice(event));
    view_.RedrawSeat(event.target);
    view_.RedrawSeat(seat);
    return;
  }
  // An engine chow or pung: a seat two or three places after the discarder
  // calls as it takes the tile, the next seat once the tile it throws in
  // exchange is on the table, just before naming it. Either way the
  // claimant is shown with that discard.
  if (NextSeat(event.target) == seat) {
    view_.RedrawSeat(event.target);
    deferredCall_ = ClaimVoice(event);
  } else {
    view_.PlayVoice(ClaimVoice(event));
    view_.RedrawSeat(event.target);
  }
}

}  // namespace velmora
