// Who plays in the arena: the baseline, or the engine at some level.
//
// Written on the command line as `baseline`, `standard` (the game's level),
// `strong` (the standard level with four times the samples) or
// `engine:KEY=VALUE,...`, which starts from the standard level and changes
// the named fields: samples (per worker), budget, tolerance, ready-ratio,
// pung-gain, next-gain (all parts per 10000) and exponent (per 1000).
#pragma once

#include <string>

#include "game/engine_level.h"

namespace velmora::records {

struct ArenaPolicy {
  bool baseline = false;
  // The engine's level; for the baseline unused (kept standard).
  EngineLevel level = kStandardEngineLevel;
  // The name as written, which reports and shard files carry.
  std::string name;
};

// The game's 高手 level: four times the standard samples.
EngineLevel StrongEngineLevel();

// Parses a policy; on a bad one returns false with one line in `error`.
bool ParseArenaPolicy(const std::string& text, ArenaPolicy& policy, std::string& error);

}  // namespace velmora::records
