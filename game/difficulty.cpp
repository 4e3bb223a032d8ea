#include "game/difficulty.h"

namespace velmora {

namespace {

struct DifficultyWords {
  Difficulty difficulty;
  std::u8string_view name;
  std::string_view key;
};

constexpr DifficultyWords kWords[] = {{Difficulty::Beginner, u8"入门", "beginner"},
                                      {Difficulty::Standard, u8"标准", "standard"},
                                      {Difficulty::Expert, u8"高手", "expert"}};

const DifficultyWords& WordsOf(Difficulty difficulty) {
  for (const DifficultyWords& words : kWords)
    if (words.difficulty == difficulty) return words;
  return kWords[1];
}

}  // namespace

std::u8string_view DifficultyName(Difficulty difficulty) { return WordsOf(difficulty).name; }

std::string_view DifficultyKey(Difficulty difficulty) { return WordsOf(difficulty).key; }

std::optional<Difficulty> DifficultyFromKey(std::string_view key) {
  for (const DifficultyWords& words : kWords)
    if (words.key == key) return words.difficulty;
  return std::nullopt;
}

EngineLevel EngineLevelAt(Difficulty difficulty, const EngineLevel& standard) {
  EngineLevel level = standard;
  // Four times the rows: the cost and ready value of every candidate are
  // then measured with half the noise, at four times the thinking time.
  if (difficulty == Difficulty::Expert) level.samplesPerWorker *= 4;
  return level;
}

}  // namespace velmora
