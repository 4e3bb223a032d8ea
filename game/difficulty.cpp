/*
 * Keeps the words for the three difficulties in one table, searched by difficulty for the name,
 * key and player, and by key when a settings word is read back.
 */
#include "game/difficulty.h"

namespace velmora {

namespace {

struct DifficultyWords {
  Difficulty difficulty;
  std::u8string_view name;
  std::string_view key;
  std::string_view player;
};

constexpr DifficultyWords kWords[] = {{Difficulty::Beginner, u8"入门", "beginner", "novice"},
                                      {Difficulty::Standard, u8"标准", "standard", "standard"},
                                      {Difficulty::Expert, u8"高手", "expert", "expert"}};

const DifficultyWords& WordsOf(Difficulty difficulty) {
  for (const DifficultyWords& words : kWords)
    if (words.difficulty == difficulty) return words;
  // A value outside the table gets the Standard row, so Standard must stay at index 1.
  return kWords[1];
}

}  // namespace

std::u8string_view DifficultyName(Difficulty difficulty) { return WordsOf(difficulty).name; }

std::string_view DifficultyKey(Difficulty difficulty) { return WordsOf(difficulty).key; }

// The match is exact: "Expert" gives nullopt.
std::optional<Difficulty> DifficultyFromKey(std::string_view key) {
  for (const DifficultyWords& words : kWords)
    if (words.key == key) return words.difficulty;
  return std::nullopt;
}

std::string_view DifficultyPlayer(Difficulty difficulty) { return WordsOf(difficulty).player; }

}  // namespace velmora
