#include "game/user_commands.h"

#include "game/claim_resolution.h"
#include "game/hand_outcome.h"
#include "game/scoring.h"
#include "game/turn_loop.h"

namespace velmora {

namespace {

bool Prompt(const FlowContext& flow, PromptState prompt) { return flow.state.promptState == prompt; }

bool Offered(const FlowContext& flow, ClaimButtonSet button) {
  return !flow.evaluating && (flow.offeredButtons & button) != 0;
}

// The seat whose discard the open claim prompt is about.
int ClaimedDiscarder(const GameState& state) {
  return state.promptState == PromptState::LeftDiscardPrompt ? kNorthSeat : state.pendingDiscarder;
}

void MakeChow(FlowContext& flow, int32_t chowBit) {
  GameState& state = flow.state;
  const TileCode t = LastDiscard(state, kNorthSeat);
  const ChowShape chow = ChowShapeOf(chowBit, t);
  // No question is open while the table changes: a click dispatched during
  // the redraws must not act before the meld is on the table.
  state.promptState = PromptState::NoPrompt;
  AddMeld(state, kUserSeat, chow.meld);
  RemoveOneTile(state.seats[kUserSeat].hand, chow.given[0]);
  RemoveOneTile(state.seats[kUserSeat].hand, chow.given[1]);
  TakeLastDiscard(state, kNorthSeat);
  WithdrawClaimButtons(flow);
  state.chowOptions = 0;
  SortSeat(state, kUserSeat);
  flow.events.Emit(ClaimEvent(GameEventKind::Chow, kUserSeat, kNorthSeat, t, chow.given[0], chow.given[1]));
  state.promptState = PromptState::DiscardPrompt;
}

// The chow whose smallest own tile is `tile`, 0 when none on offer.
int32_t ChowStartingWith(const GameState& state, TileCode tile) {
  const TileCode t = LastDiscard(state, kNorthSeat);
  for (int32_t bit : {kChowBelow, kChowAround, kChowAbove})
    if ((state.chowOptions & bit) && ChowShapeOf(bit, t).given[0] == tile) return bit;
  return 0;
}

}  // namespace

bool ClickHandTile(FlowContext& flow, int slot) {
  GameState& state = flow.state;
  if (flow.evaluating || slot < 0 || slot > 13) return false;
  const TileCode tile = state.seats[kUserSeat].hand[slot];
  if (tile == kNoTile) return false;

  if (Prompt(flow, PromptState::LeftDiscardPrompt)) {
    flow.view.ResetSuggestionLine();
    const int32_t chow = (flow.offeredButtons & kChowButton) ? ChowStartingWith(state, tile) : 0;
    if (chow == 0) return false;
    MakeChow(flow, chow);
    return true;
  }
  if (Prompt(flow, PromptState::DiscardPrompt)) {
    flow.view.ResetSuggestionLine();
    SeatRecord& user = state.seats[kUserSeat];
    user.discards[user.discardCount++] = tile;
    user.hand[slot] = kNoTile;
    GameEvent discard = SeatTileEvent(GameEventKind::Discard, kUserSeat, tile);
    discard.fromDraw = slot == 13;
    state.promptState = PromptState::NoPrompt;
    SortSeat(state, kUserSeat);
    flow.events.Emit(discard);
    ResolveDiscard(flow, kUserSeat);
    return true;
  }
  return false;
}

bool ClaimChow(FlowContext& flow) {
  if (!Prompt(flow, PromptState::LeftDiscardPrompt) || !Offered(flow, kChowButton)) return false;
  for (int32_t bit : {kChowBelow, kChowAround, kChowAbove}) {
    if (flow.state.chowOptions & bit) {
      MakeChow(flow, bit);
      return true;
    }
  }
  return false;
}

bool ClaimPung(FlowContext& flow) {
  GameState& state = flow.state;
  const bool open = Prompt(flow, PromptState::LeftDiscardPrompt) || Prompt(flow, PromptState::PungPrompt);
  if (!open || !Offered(flow, kPungButton)) return false;
  const int discarder = ClaimedDiscarder(state);
  const TileCode t = LastDiscard(state, discarder);

  WithdrawClaimButtons(flow);
  state.promptState = PromptState::NoPrompt;  // until the meld is on the table
  AddMeld(state, kUserSeat, {t, t, t, 0});
  TakeLastDiscard(state, discarder);
  RemoveOneTile(state.seats[kUserSeat].hand, t);
  RemoveOneTile(state.seats[kUserSeat].hand, t);
  SortSeat(state, kUserSeat);
  flow.events.Emit(ClaimEvent(GameEventKind::Pung, kUserSeat, discarder, t, t, t));
  state.pendingDiscarder = kNoSeat;
  state.chowOptions = 0;
  state.promptState = PromptState::DiscardPrompt;
  return true;
}

bool ClaimKong(FlowContext& flow) {
  GameState& state = flow.state;
  SeatRecord& user = state.seats[kUserSeat];
  const bool onDiscard = Prompt(flow, PromptState::LeftDiscardPrompt) || Prompt(flow, PromptState::PungPrompt);
  const bool onOwnDraw = Prompt(flow, PromptState::OwnDrawPrompt);
  if (!(onDiscard || onOwnDraw) || !Offered(flow, kKongButton)) return false;

  const int discarder = ClaimedDiscarder(state);
  WithdrawClaimButtons(flow);
  state.promptState = PromptState::NoPrompt;  // until the replacement is drawn
  TileCode kong;
  GameEventKind kind = GameEventKind::OpenKong;
  if (onDiscard) {
    kong = LastDiscard(state, discarder);
    AddMeld(state, kUserSeat, {kong, kong, kong, kong});
    TakeLastDiscard(state, discarder);
  } else {
    kong = state.kongCandidate;
    MeldRecord* pung = nullptr;
    for (int m = 0; m < user.meldCount && !pung; ++m) {
      MeldRecord& meld = user.melds[m];
      if (meld[0] == kong && meld[1] == kong && meld[3] == kNoTile) pung = &meld;
    }
    if (pung)
      (*pung)[3] = kong;  // added to the exposed pung
    else
      AddMeld(state, kUserSeat, {kong, kong, kong, kong});
    kind = pung ? GameEventKind::AddedKong : GameEventKind::ConcealedKong;
  }
  ClearEveryTile(user.hand, kong);
  SortSeat(state, kUserSeat);
  flow.events.Emit(ClaimEvent(kind, kUserSeat, onDiscard ? discarder : -1, kong, kong, kong, kong));
  state.pendingDiscarder = kNoSeat;
  state.chowOptions = 0;
  state.kongCandidate = kNoTile;
  SeatTurn(flow, kUserSeat);  // the replacement draw
  return true;
}

bool ClaimWin(FlowContext& flow) {
  GameState& state = flow.state;
  int reason;
  if (Prompt(flow, PromptState::OwnDrawPrompt))
    reason = kSelfDraw;
  else if (Prompt(flow, PromptState::LeftDiscardPrompt))
    reason = kNorthSeat;
  else if (Prompt(flow, PromptState::DiscardWinPrompt))
    reason = state.pendingDiscarder;
  else
    return false;
  if (!Offered(flow, kWinButton)) return false;

  WithdrawClaimButtons(flow);
  state.promptState = PromptState::NoPrompt;
  state.pendingDiscarder = kNoSeat;
  state.chowOptions = 0;
  // After a win on a discard the highlighted seat is the winner.
  state.currentSeat = kUserSeat;
  EndHand(flow, kUserSeat, reason);
  return true;
}

bool PassClaim(FlowContext& flow) {
  GameState& state = flow.state;
  if (flow.evaluating) return false;
  const int discarder = state.pendingDiscarder;
  switch (state.promptState) {
    case PromptState::OwnDrawPrompt:
      WithdrawClaimButtons(flow);
      state.pendingDiscarder = kNoSeat;
      state.kongCandidate = kNoTile;
      state.promptState = PromptState::DiscardPrompt;
      return true;
    case PromptState::LeftDiscardPrompt:
      WithdrawClaimButtons(flow);
      state.promptState = PromptState::NoPrompt;
      state.pendingDiscarder = kNoSeat;
      state.chowOptions = 0;
      SeatTurn(flow, kUserSeat);
      return true;
    case PromptState::PungPrompt:
      WithdrawClaimButtons(flow);
      state.promptState = PromptState::NoPrompt;
      state.pendingDiscarder = kNoSeat;
      NextSeatTurn(flow, discarder);
      return true;
    case PromptState::DiscardWinPrompt:
      WithdrawClaimButtons(flow);
      state.promptState = PromptState::NoPrompt;
      // Any seat but NoSeat: the claims of this discard run again and skip
      // the user's win once.
      state.pendingDiscarder = kUserSeat;
      ResolveDiscard(flow, discarder);
      return true;
    default:
      return false;
  }
}

}  // namespace velmora
