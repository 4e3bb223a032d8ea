/*
 * Puts a table question to the player of one seat. PlayerOf binds flow, seat and player by
 * reference, and the question methods all go through Ask, which picks the view and, for an
 * evaluating player, holds a scope open.
 */
#include "game/seat_player.h"

#include <cassert>
#include <stdexcept>
#include <string>

namespace velmora {

SeatQuestions PlayerOf(FlowContext& flow, int seat) {
  SeatPlayer* player = flow.players[seat];
  if (!player) throw std::logic_error("no player seated at seat " + std::to_string(seat));
  return SeatQuestions(flow, seat, *player);
}

template <typename Question>
auto SeatQuestions::Ask(Question question) {
  // With viewsFromTable set, the stored view is rebuilt before each question; otherwise it must
  // already be up to date.
  if (flow_.viewsFromTable) flow_.seatViews[seat_] = SeatView::OfTable(flow_.state, seat_);
  const SeatView& view = flow_.seatViews[seat_];
  // The view follows the table from the events alone; the hand it holds is
  // the seat's own.
  assert(view.OwnCounts() == SeatCounts(flow_.state, seat_));
  if (!player_.Evaluates()) return question(view);
  // Stays open until the answer is computed, and closes on return or exception alike.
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

}  // namespace velmora
