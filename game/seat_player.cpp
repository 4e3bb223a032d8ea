/*
 * Finds the player for a seat and implements the engine's three choices. PlayerOf falls back to
 * one shared engine when the flow has no player set for the seat. Each choice opens an
 * EvaluationScope that lasts until it returns, and draws one seed.
 */
#include "game/seat_player.h"

#include "game/sampling.h"

namespace velmora {

SeatPlayer& PlayerOf(FlowContext& flow, int seat) {
  // Holds no state of its own (no seed source), so one serves every flow.
  static EngineSeatPlayer engine;
  SeatPlayer* player = flow.players[seat];
  return player ? *player : engine;
}

TileCode EngineSeatPlayer::ChooseDiscard(FlowContext& flow, int seat) {
  EvaluationScope scope(flow);
  SampleUnseen(flow.state, seat, NextSeed(flow), flow.evaluator.blocks(), flow.evaluator.workers());
  return flow.evaluator.EvaluateDiscards(flow.state, seat, SeatCounts(flow.state, seat));
}

ClaimDecision EngineSeatPlayer::DecideNextSeatClaim(FlowContext& flow, int discarder, int seat, TileCode t,
                                                    int32_t options) {
  EvaluationScope scope(flow);
  // The namespace qualifier is needed: the bare name would find this member function instead of
  // the free one.
  return velmora::DecideNextSeatClaim(flow.state, discarder, seat, t, options, flow.evaluator, NextSeed(flow));
}

ClaimDecision EngineSeatPlayer::DecideFarClaim(FlowContext& flow, int discarder, int seat, TileCode t) {
  EvaluationScope scope(flow);
  return velmora::DecideFarClaim(flow.state, discarder, seat, t, flow.evaluator, NextSeed(flow));
}

}  // namespace velmora
