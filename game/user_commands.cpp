#include "game/user_commands.h"

#include "game/claim_resolution.h"
#include "game/turn_loop.h"

namespace velmora {

namespace {

bool Prompt(const FlowContext& flow, PromptState prompt) { return flow.state.promptState == prompt; }

// False while an evaluation runs even if the bit is set, so the four claims that ask here need no
// busy check of their own; ClickHandTile and PassClaim test the flag themselves.
bool Offered(const FlowContext& flow, ClaimButtonSet button) {
  return !flow.evaluating && (flow.offeredButtons & button) != 0;
}

// The seat whose discard the open claim prompt is about.
int ClaimedDiscarder(const GameState& state) {
  return state.promptState == PromptState::LeftDiscardPrompt ? kNorthSeat : state.pendingDiscarder;
}

// Where the open claim prompt puts the user towards the discard.
ClaimPlace PromptPlace(const GameState& state) {
  switch (state.promptState) {
    case PromptState::LeftDiscardPrompt: return ClaimPlace::Next;
    case PromptState::PungPrompt: return ClaimPlace::Far;
    default: return ClaimPlace::Winner;
  }
}

SeatAnswer UserAnswer(AnswerKind kind) {
  SeatAnswer answer;
  answer.kind = kind;
  return answer;
}

// The question is answered: its buttons leave and no question is open while
// the table changes, so a click dispatched during the redraws cannot act
// before the answer is on the table.
void CloseQuestion(FlowContext& flow) {
  WithdrawClaimButtons(flow);
  GameState& state = flow.state;
  state.promptState = PromptState::NoPrompt;
  state.pendingDiscarder = kNoSeat;
  state.chowOptions = 0;
  state.kongCandidate = kNoTile;
}

// The claim prompt answered with `answer`, carried out as any seat's.
void AnswerClaim(FlowContext& flow, const SeatAnswer& answer) {
  const ClaimPlace place = PromptPlace(flow.state);
  const int discarder = ClaimedDiscarder(flow.state);
  CloseQuestion(flow);
  PlayClaimAnswer(flow, discarder, kUserSeat, place, answer);
}

void MakeChow(FlowContext& flow, int32_t chowBit) {
  SeatAnswer chow = UserAnswer(AnswerKind::Chow);
  chow.chowBit = chowBit;
  AnswerClaim(flow, chow);
}

// The chow whose smallest own tile is `tile`, 0 when none on offer.
int32_t ChowStartingWith(const GameState& state, TileCode tile) {
  // With a 5 discarded, a click on 3 picks the run below, 4 the one around and 6 the one above, so
  // the first own tile tells the shapes apart.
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
    SeatAnswer discard = UserAnswer(AnswerKind::Discard);
    discard.tile = tile;
    discard.fromDraw = slot == 13;
    state.promptState = PromptState::NoPrompt;
    PlayTurnAnswer(flow, kUserSeat, discard);
    return true;
  }
  return false;
}

bool ClaimChow(FlowContext& flow) {
  if (!Prompt(flow, PromptState::LeftDiscardPrompt) || !Offered(flow, kChowButton)) return false;
  // The button takes the first match: holding 3, 4 and 6 against a 5, it makes 3-4-5, and 4-5-6
  // needs a click on the 4.
  for (int32_t bit : {kChowBelow, kChowAround, kChowAbove}) {
    if (flow.state.chowOptions & bit) {
      MakeChow(flow, bit);
      return true;
    }
  }
  return false;
}

bool ClaimPung(FlowContext& flow) {
  const bool open = Prompt(flow, PromptState::LeftDiscardPrompt) || Prompt(flow, PromptState::PungPrompt);
  if (!open || !Offered(flow, kPungButton)) return false;
  AnswerClaim(flow, UserAnswer(AnswerKind::Pung));
  return true;
}

bool ClaimKong(FlowContext& flow) {
  GameState& state = flow.state;
  const bool onDiscard = Prompt(flow, PromptState::LeftDiscardPrompt) || Prompt(flow, PromptState::PungPrompt);
  const bool onOwnDraw = Prompt(flow, PromptState::OwnDrawPrompt);
  if (!(onDiscard || onOwnDraw) || !Offered(flow, kKongButton)) return false;

  if (onDiscard) {
    AnswerClaim(flow, UserAnswer(AnswerKind::OpenKong));
    return true;
  }
  SeatAnswer kong = UserAnswer(AnswerKind::Kong);
  kong.tile = state.kongCandidate;
  CloseQuestion(flow);
  // The replacement draw, a new turn of the user's.
  if (PlayTurnAnswer(flow, kUserSeat, kong)) SeatTurn(flow, kUserSeat);
  return true;
}

bool ClaimWin(FlowContext& flow) {
  const bool onOwnDraw = Prompt(flow, PromptState::OwnDrawPrompt);
  const bool onDiscard = Prompt(flow, PromptState::LeftDiscardPrompt) || Prompt(flow, PromptState::DiscardWinPrompt);
  if (!(onOwnDraw || onDiscard) || !Offered(flow, kWinButton)) return false;

  // After a win on a discard the highlighted seat is the winner (the win
  // moves the turn marker).
  const SeatAnswer win = UserAnswer(AnswerKind::Win);
  if (onDiscard) {
    AnswerClaim(flow, win);
  } else {
    CloseQuestion(flow);
    PlayTurnAnswer(flow, kUserSeat, win);
  }
  return true;
}

bool PassClaim(FlowContext& flow) {
  GameState& state = flow.state;
  if (flow.evaluating) return false;
  switch (state.promptState) {
    case PromptState::OwnDrawPrompt:
      // The kong or the win declined, the draw's question goes on: the discard.
      CloseQuestion(flow);
      state.promptState = PromptState::DiscardPrompt;
      return true;
    case PromptState::LeftDiscardPrompt:
    case PromptState::PungPrompt:
      AnswerClaim(flow, UserAnswer(AnswerKind::Pass));
      return true;
    case PromptState::DiscardWinPrompt: {
      const int discarder = state.pendingDiscarder;
      CloseQuestion(flow);
      // Any seat but NoSeat: the claims of this discard run again and skip
      // the user's win once.
      state.pendingDiscarder = kUserSeat;
      PlayClaimAnswer(flow, discarder, kUserSeat, ClaimPlace::Winner, UserAnswer(AnswerKind::Pass));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace velmora
