#include "game/user_commands.h"

#include "game/claim_resolution.h"
#include "game/hand_outcome.h"
#include "game/scoring.h"
#include "game/table_rules.h"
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
  const GameEvent claim = ClaimEvent(GameEventKind::Chow, kUserSeat, kNorthSeat, t, chow.given[0], chow.given[1]);
  ApplyOrThrow(state, claim, flow.tables);
  WithdrawClaimButtons(flow);
  state.chowOptions = 0;
  flow.events.Emit(claim);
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
    GameEvent discard = SeatTileEvent(GameEventKind::Discard, kUserSeat, tile);
    discard.fromDraw = slot == 13;
    state.promptState = PromptState::NoPrompt;
    PlayEvent(flow, discard);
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
  PlayEvent(flow, ClaimEvent(GameEventKind::Pung, kUserSeat, discarder, t, t, t));
  state.pendingDiscarder = kNoSeat;
  state.chowOptions = 0;
  state.promptState = PromptState::DiscardPrompt;
  return true;
}

bool ClaimKong(FlowContext& flow) {
  GameState& state = flow.state;
  const bool onDiscard = Prompt(flow, PromptState::LeftDiscardPrompt) || Prompt(flow, PromptState::PungPrompt);
  const bool onOwnDraw = Prompt(flow, PromptState::OwnDrawPrompt);
  if (!(onDiscard || onOwnDraw) || !Offered(flow, kKongButton)) return false;

  const int discarder = ClaimedDiscarder(state);
  WithdrawClaimButtons(flow);
  state.promptState = PromptState::NoPrompt;  // until the replacement is drawn
  const TileCode kong = onDiscard ? LastDiscard(state, discarder) : state.kongCandidate;
  GameEventKind kind = GameEventKind::OpenKong;
  if (!onDiscard)
    kind = ExposedPungOf(state.seats[kUserSeat], kong) ? GameEventKind::AddedKong : GameEventKind::ConcealedKong;
  PlayEvent(flow, ClaimEvent(kind, kUserSeat, onDiscard ? discarder : -1, kong, kong, kong, kong));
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
  // After a win on a discard the highlighted seat is the winner (the win
  // moves the turn marker).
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
