#include "game/seat_player.h"

#include <cassert>
#include <memory>

#include "game/sampling.h"

namespace velmora {

SeatPlayer& DefaultPlayer(FlowContext& flow, int seat) {
  std::unique_ptr<SeatPlayer>& engine = flow.defaultPlayers[seat];
  if (!engine)
    engine = std::make_unique<EngineSeatPlayer>(flow.evaluator, flow.state.seats[seat].level,
                                                [&flow] { return flow.nextSeed(); });
  return *engine;
}

SeatQuestions PlayerOf(FlowContext& flow, int seat) {
  SeatPlayer* player = flow.players[seat];
  return SeatQuestions(flow, seat, player ? *player : DefaultPlayer(flow, seat));
}

template <typename Question>
auto SeatQuestions::Ask(Question question) {
  if (flow_.viewsFromTable) flow_.seatViews[seat_] = SeatView::OfTable(flow_.state, seat_);
  const SeatView& view = flow_.seatViews[seat_];
  // The view follows the table from the events alone; the hand it holds is
  // the seat's own.
  assert(view.OwnCounts() == SeatCounts(flow_.state, seat_));
  if (!player_.Evaluates()) return question(view);
  EvaluationScope scope(flow_);
  return question(view);
}

TileCode SeatQuestions::ChooseDiscard() {
  return Ask([&](const SeatView& view) { return player_.ChooseDiscard(view); });
}

ClaimDecision SeatQuestions::DecideNextSeatClaim(int discarder, TileCode t, int32_t options) {
  return Ask([&](const SeatView& view) { return player_.DecideNextSeatClaim(view, discarder, t, options); });
}

ClaimDecision SeatQuestions::DecideFarClaim(int discarder, TileCode t) {
  return Ask([&](const SeatView& view) { return player_.DecideFarClaim(view, discarder, t); });
}

TileCode EngineSeatPlayer::ChooseDiscard(const SeatView& view) {
  DecisionInput input = DecisionInputOf(view, level_);
  SampleUnseen(input, seeds_(), evaluator_.blocks(), evaluator_.workers());
  return evaluator_.EvaluateDiscards(input, view.OwnCounts());
}

ClaimDecision EngineSeatPlayer::DecideNextSeatClaim(const SeatView& view, int, TileCode t, int32_t options) {
  DecisionInput input = DecisionInputOf(view, level_);
  return velmora::DecideNextSeatClaim(input, view.OwnCounts(), t, options, evaluator_, seeds_());
}

ClaimDecision EngineSeatPlayer::DecideFarClaim(const SeatView& view, int, TileCode t) {
  DecisionInput input = DecisionInputOf(view, level_);
  return velmora::DecideFarClaim(input, view.OwnCounts(), t, evaluator_, seeds_());
}

}  // namespace velmora
