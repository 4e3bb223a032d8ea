// How strong the three engine seats play, as the player chooses it between
// matches: 入门 the baseline efficiency player, 标准 the engine at the
// game's own level (the default, the game as it has always played), 高手
// the engine with four times the samples per decision.
#pragma once

#include <optional>
#include <string_view>

#include "game/engine_level.h"

namespace velmora {

enum class Difficulty { Beginner, Standard, Expert };

inline constexpr Difficulty kDefaultDifficulty = Difficulty::Standard;

// "入门", "标准", "高手".
std::u8string_view DifficultyName(Difficulty difficulty);

// The word a settings file keeps: "beginner", "standard", "expert"; and
// back, nullopt for any other word.
std::string_view DifficultyKey(Difficulty difficulty);
std::optional<Difficulty> DifficultyFromKey(std::string_view key);

// The engine seats' level at a difficulty, from the level the game plays
// at as standard: 高手 takes four times its samples, the others keep it
// (入门 seats the baseline, which has no level).
EngineLevel EngineLevelAt(Difficulty difficulty, const EngineLevel& standard);

}  // namespace velmora
