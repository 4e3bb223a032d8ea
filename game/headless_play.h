// Playing hands without a window: the turn loop driven against any table
// view (tests use the recording one) by a player object that answers the
// user's questions in place of clicks.
#pragma once

#include "game/flow_context.h"
#include "game/seat_player.h"

namespace velmora {

// Answers the question open for seat 0 (flow.state.promptState) by issuing
// one command (ClickHandTile, ClaimChow, ...). Returns whether that command
// was accepted.
class UserPlayer {
 public:
  virtual ~UserPlayer() = default;
  virtual bool Answer(FlowContext& flow) = 0;
};

// Seat 0's prompts answered by a seat player, as the user would answer them
// with clicks: it takes every win; it discards what the player names; it
// claims as the player decides in its place (a seat right after the
// discarder never konges a discard), and after its own draw konges only the
// kind the player would otherwise throw.
class SeatAtPrompts : public UserPlayer {
 public:
  explicit SeatAtPrompts(SeatPlayer& player) : player_(&player) {}
  bool Answer(FlowContext& flow) override;

 protected:
  // Answers with the player the flow seats at seat 0.
  SeatAtPrompts() = default;

 private:
  SeatQuestions Questions(FlowContext& flow);
  bool Discard(FlowContext& flow, TileCode tile);
  SeatPlayer* player_ = nullptr;
  // The discard already chosen with a claim or a declined kong, thrown at
  // the next DiscardPrompt instead of judging the hand again.
  TileCode plannedDiscard_ = kNoTile;
};

// Seat 0's prompts answered by the player the flow seats at seat 0
// (FlowContext::players[0]): the engine, on a table seated with EngineSeats.
class SeatedUserPlayer : public SeatAtPrompts {
 public:
  SeatedUserPlayer() = default;
};

// Presses Start and answers every question until the hand ends; how it
// ended is on the flow's event stream (hand_results.h). Throws
// std::logic_error when Start is refused, when the chain stops with no
// question open, or when the player's answer is not accepted (a script that
// would otherwise loop forever).
void PlayHand(FlowContext& flow, UserPlayer& player);

}  // namespace velmora
