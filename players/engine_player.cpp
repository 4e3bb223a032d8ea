/*
 * Builds a decision input from the seat's view at its level and has the shared evaluator answer
 * it. A discard is sampled here, while a claim passes its seed on to the free function of the same
 * name.
 */
#include "players/engine_player.h"

#include "players/claim_decisions.h"
#include "players/sampling.h"

namespace velmora {

TileCode EngineSeatPlayer::ChooseDiscard(const SeatView& view) {
  DecisionInput input = DecisionInputOf(view, level_);
  // The evaluator judges the rows its blocks hold, so they must be filled for this view first.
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

EngineSeats::EngineSeats(FlowContext& flow, DiscardEvaluator& evaluator) {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // A seat already taken keeps its player, and its engines_ entry stays null.
    if (flow.players[seat]) continue;
    engines_[seat] = std::make_unique<EngineSeatPlayer>(evaluator, flow.state.seats[seat].level,
                                                        [&flow] { return flow.nextSeed(); });
    flow.players[seat] = engines_[seat].get();
  }
}

}  // namespace velmora
