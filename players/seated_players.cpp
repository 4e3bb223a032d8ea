/*
 * Seats players made by the registry and gives the turn loop their addresses, except for seat 0.
 */
#include "players/seated_players.h"

namespace velmora {

SeatedPlayers::SeatedPlayers(FlowContext& flow, DiscardEvaluator& evaluator) : flow_(flow), evaluator_(evaluator) {}

void SeatedPlayers::Seat(int seat, const PlayerKind& kind, const EngineLevel& standard) {
  // Set before make, which receives a reference to this stored level.
  flow_.state.seats[seat].level = kind.level(standard);
  FlowContext& flow = flow_;
  // The seed source reads flow.nextSeed at each call, so replacing the flow's sequence later takes
  // effect.
  players_[seat] = kind.make({seat, evaluator_, flow.state.seats[seat].level, [&flow] { return flow.nextSeed(); }});
  kinds_[seat] = &kind;
  if (seat != 0) flow_.players[seat] = players_[seat].get();
}

}  // namespace velmora
