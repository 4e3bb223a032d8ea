// Every player a seat can be given by name: the arena's challenger and
// field, self-play's --players, and the game's difficulties all read this
// one list (player_registry.cpp). A new player is its own file and one entry
// there.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/engine_level.h"
#include "game/seat_player.h"
#include "players/discard_evaluation.h"
#include "game/seats.h"

namespace velmora {

// What whoever seats a player hands it: the seat, the program's evaluator
// (on its worker pool), the seat's level (kept by the seater, which may
// change it between matches) and the seeds of its decisions.
struct PlayerSeating {
  int seat;
  DiscardEvaluator& evaluator;
  const EngineLevel& level;
  SeedSource seeds;
};

struct PlayerKind {
  std::string_view name;
  // One line for the help and the documentation.
  std::string_view summary;
  // The engine level the player's seat runs at, from the game's standard
  // one (a player that never plays out keeps it).
  EngineLevel (*level)(const EngineLevel& standard);
  // A player for a seat; it keeps no state between decisions beyond what
  // it is seated with and SetSeeds gives it.
  std::unique_ptr<SeatPlayer> (*make)(const PlayerSeating& seating);
};

// In the order the help lists them.
const std::vector<PlayerKind>& PlayerKinds();
// nullptr when no player has that name.
const PlayerKind* FindPlayerKind(std::string_view name);
// "baseline, novice, ..." for messages and the help.
std::string PlayerNames();

// A player for each seat, East first, from "P,P,P,P"; on a bad list returns
// false with one line in `error`.
bool ParsePlayerList(std::string_view text, std::array<const PlayerKind*, kSeatCount>& kinds, std::string& error);

}  // namespace velmora
