// Who plays in the arena: the baseline, or the engine at some level.
//
// Written on the command line as the name of a player (players/
// player_registry.h: baseline, novice, standard, strong, expert, ...) or as
// `engine:KEY=VALUE,...`, the standard engine with the named fields of its
// level changed: samples (per worker), budget, tolerance, ready-ratio,
// pung-gain, next-gain (all parts per 10000) and exponent (per 1000).
#pragma once

#include <string>

#include "game/engine_level.h"
#include "players/player_registry.h"

namespace velmora::records {

struct ArenaPolicy {
  const PlayerKind* kind = FindPlayerKind("standard");
  // The level its seats run at (unused by a player that never plays out).
  EngineLevel level = kStandardEngineLevel;
  // The name as written, which reports and shard files carry.
  std::string name;
};

// Parses a policy; on a bad one returns false with one line in `error`.
bool ParseArenaPolicy(const std::string& text, ArenaPolicy& policy, std::string& error);

}  // namespace velmora::records
