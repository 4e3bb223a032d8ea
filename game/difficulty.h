// How strong the three engine seats play, as the player chooses it between
// matches: 入门 the novice player, 标准 the engine at the game's own level
// (the default, the game as it has always played), 高手 the expert player
// (players/player_registry.h has them all).
#pragma once

#include <optional>
#include <string_view>


namespace velmora {

enum class Difficulty { Beginner, Standard, Expert };

inline constexpr Difficulty kDefaultDifficulty = Difficulty::Standard;

// "入门", "标准", "高手".
std::u8string_view DifficultyName(Difficulty difficulty);

// The word a settings file keeps: "beginner", "standard", "expert"; and
// back, nullopt for any other word.
std::string_view DifficultyKey(Difficulty difficulty);
std::optional<Difficulty> DifficultyFromKey(std::string_view key);

// The name of the player the three seats get at a difficulty: "novice",
// "standard", "expert".
std::string_view DifficultyPlayer(Difficulty difficulty);

}  // namespace velmora
