/*
 * Plays a hand by answering seat 0's prompts with the same commands the user's clicks issue.
 * PlayHand starts the hand and loops; each accepted command runs the game on to its next question
 * or the end. SeatAtPrompts picks the command from the prompt state, the offered buttons and the
 * seat player's decision, and carries a discard chosen at one prompt over to the next.
 */
#include "game/headless_play.h"

#include <stdexcept>

#include "game/seat_decisions.h"
#include "game/turn_loop.h"
#include "game/user_commands.h"

namespace velmora {

namespace {

int SlotHolding(const GameState& state, TileCode tile) {
  for (int slot = 13; slot >= 0; --slot)
    if (state.seats[kUserSeat].hand[slot] == tile) return slot;
  return -1;
}

}  // namespace

SeatQuestions SeatAtPrompts::Questions(FlowContext& flow) {
  return player_ ? SeatQuestions(flow, kUserSeat, *player_) : PlayerOf(flow, kUserSeat);
}

bool SeatAtPrompts::Discard(FlowContext& flow, TileCode tile) {
  // SlotHolding would match an empty slot for kNoTile, so that case goes straight to the fallback:
  // the last occupied slot.
  int slot = tile == kNoTile ? -1 : SlotHolding(flow.state, tile);
  for (int s = 13; s >= 0 && slot < 0; --s)
    if (flow.state.seats[kUserSeat].hand[s] != kNoTile) slot = s;
  return ClickHandTile(flow, slot);
}

bool SeatAtPrompts::Answer(FlowContext& flow) {
  GameState& state = flow.state;
  const TileCode planned = plannedDiscard_;
  // Cleared on entry, so a plan reaches the very next prompt and no further.
  plannedDiscard_ = kNoTile;
  if ((flow.offeredButtons & kWinButton) && state.promptState != PromptState::DiscardPrompt)
    return ClaimWin(flow);

  switch (state.promptState) {
    case PromptState::DiscardPrompt:
      return Discard(flow, planned != kNoTile ? planned : Questions(flow).ChooseDiscard());

    case PromptState::OwnDrawPrompt: {
      // A seat konges only the kind its discard choice names.
      const TileCode choice = Questions(flow).ChooseDiscard();
      if (choice == state.kongCandidate) return ClaimKong(flow);
      plannedDiscard_ = choice;
      return PassClaim(flow);
    }

    case PromptState::LeftDiscardPrompt: {
      const TileCode t = LastDiscard(state, kNorthSeat);
      const int32_t options = state.chowOptions | ((flow.offeredButtons & kPungButton) ? kPungOption : 0);
      // With no chow or pung to choose from, the player is not asked.
      if (options == 0) return PassClaim(flow);
      const ClaimDecision decision = Questions(flow).DecideNextSeatClaim(kNorthSeat, t, options);
      plannedDiscard_ = decision.discard;
      switch (decision.choice) {
        // The tile clicked names the chow: on a discarded 5, clicking the 3 takes 3-4-5, the 4
        // takes 4-5-6 and the 6 takes 5-6-7.
        case ClaimChoice::ChowBelow: return ClickHandTile(flow, SlotHolding(state, t - 2));
        case ClaimChoice::ChowAround: return ClickHandTile(flow, SlotHolding(state, t - 1));
        case ClaimChoice::ChowAbove: return ClickHandTile(flow, SlotHolding(state, t + 1));
        case ClaimChoice::Pung: return ClaimPung(flow);
        default: plannedDiscard_ = kNoTile; return PassClaim(flow);
      }
    }

    case PromptState::PungPrompt: {
      const int discarder = state.pendingDiscarder;
      const TileCode t = LastDiscard(state, discarder);
      const ClaimDecision decision = Questions(flow).DecideFarClaim(discarder, t);
      // A kong without its button falls through to the pass below, since the choice is not Pung.
      if (decision.choice == ClaimChoice::Kong && (flow.offeredButtons & kKongButton)) return ClaimKong(flow);
      if (decision.choice == ClaimChoice::Pung) {
        plannedDiscard_ = decision.discard;
        return ClaimPung(flow);
      }
      return PassClaim(flow);
    }

    default:
      return false;
  }
}

void PlayHand(FlowContext& flow, UserPlayer& player) {
  if (!StartHand(flow)) throw std::logic_error("Start refused: a hand is already in play");
  while (flow.handInPlay) {
    if (flow.state.promptState == PromptState::NoPrompt)
      throw std::logic_error("the turn loop stopped without asking the user anything");
    if (!player.Answer(flow)) throw std::logic_error("the user's answer was not accepted");
  }
}

}  // namespace velmora
