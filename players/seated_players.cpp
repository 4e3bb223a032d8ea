#include "players/seated_players.h"

namespace velmora {

SeatedPlayers::SeatedPlayers(FlowContext& flow) : flow_(flow) {
  flow.events.Subscribe([this](const GameEvent& event) {
    for (const std::unique_ptr<SeatPlayer>& player : players_)
      if (player) player->Observe(event);
  });
}

void SeatedPlayers::Seat(int seat, const PlayerKind& kind, const EngineLevel& standard) {
  players_[seat] = kind.make(seat);
  kinds_[seat] = &kind;
  flow_.state.seats[seat].level = kind.level(standard);
  if (seat != 0) flow_.players[seat] = players_[seat].get();
}

}  // namespace velmora
