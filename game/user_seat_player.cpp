/*
 * Turns the questions put to the user's seat into open prompts and returns an empty answer, so
 * that the real one comes from a later click. Each handler stores in GameState what the click and
 * the button labels will need (kongCandidate, pendingDiscarder, chowOptions), lights the buttons
 * and sets promptState. The one question answered on the spot is a win the user has just passed
 * on.
 */
#include "game/user_seat_player.h"

namespace velmora {

namespace {

SeatAnswer Later() { return SeatAnswer{}; }

class AnswersAtPrompts : public SeatAnswerer {
 public:
  SeatAnswer AfterDraw(FlowContext& flow, int seat, const DrawOptions& options) override {
    (void)seat;
    GameState& state = flow.state;
    if (options.win) {
      // A win hides any kong: OfferedTile prefers kongCandidate to the drawn tile, so one left
      // here would put the wrong name on the win button.
      state.kongCandidate = kNoTile;
      OfferClaimButtons(flow, kWinButton | kPassButton);
      state.promptState = PromptState::OwnDrawPrompt;
      return Later();
    }
    state.kongCandidate = options.offeredKong;
    if (state.kongCandidate != kNoTile) {
      OfferClaimButtons(flow, kKongButton | kPassButton);
      state.promptState = PromptState::OwnDrawPrompt;
    } else {
      state.promptState = PromptState::DiscardPrompt;
    }
    return Later();
  }

  SeatAnswer OnDiscard(FlowContext& flow, int seat, const DiscardQuestion& question) override {
    (void)seat;
    GameState& state = flow.state;
    const ClaimOffer& offer = question.offer;
    switch (question.place) {
      case ClaimPlace::Winner:
        // pendingDiscarder doubles as the memory of the offer: the first visit sets it below, and
        // a visit that finds it set clears it and passes.
        if (state.pendingDiscarder != kNoSeat) {
          // The user has just passed on this win: skip it once.
          state.pendingDiscarder = kNoSeat;
          SeatAnswer pass;
          pass.kind = AnswerKind::Pass;
          return pass;
        }
        OfferClaimButtons(flow, kWinButton | kPassButton);
        state.pendingDiscarder = question.discarder;
        state.promptState = PromptState::DiscardWinPrompt;
        return Later();

      case ClaimPlace::Far: {
        ClaimButtonSet buttons = kPungButton | kPassButton;
        if (offer.kong) buttons |= kKongButton;
        OfferClaimButtons(flow, buttons);
        state.pendingDiscarder = question.discarder;
        state.promptState = PromptState::PungPrompt;
        return Later();
      }

      case ClaimPlace::Next: {
        // The pung bit travels in the same mask as the chows; with it removed, a nonzero value
        // means that at least one chow is possible.
        const int32_t chows = offer.options & ~kPungOption;
        state.chowOptions = chows;
        ClaimButtonSet buttons = kPassButton;
        if (chows) buttons |= kChowButton;
        if (offer.options & kPungOption) buttons |= kPungButton;
        if (offer.kong) buttons |= kKongButton;
        if (offer.win) buttons |= kWinButton;
        OfferClaimButtons(flow, buttons);
        state.promptState = PromptState::LeftDiscardPrompt;
        return Later();
      }
    }
    return Later();
  }

  SeatAnswer AfterClaim(FlowContext& flow, int seat, TileCode planned) override {
    (void)seat;
    (void)planned;
    flow.state.promptState = PromptState::DiscardPrompt;
    return Later();
  }

  void TurnStarts(FlowContext& flow) override { WithdrawClaimButtons(flow); }

  bool CallsWins() const override { return false; }
};

}  // namespace

SeatAnswerer& UserSeatAnswers() {
  static AnswersAtPrompts answers;
  return answers;
}

}  // namespace velmora
