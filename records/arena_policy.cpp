/*
 * Turns a policy written as text into a player kind and an engine level. A registered player name
 * is tried first; otherwise text after "engine:" is split at commas and each entry is looked up in
 * a table of keys, bounds and member pointers, then written into the level. The caller's policy
 * changes only on success.
 */
#include "records/arena_policy.h"

#include <charconv>
#include <cstdint>
#include <sstream>


namespace velmora::records {

namespace {

// Ties a written key to the level field it sets and the inclusive range accepted. A new key needs
// an entry here and a mention in PolicyHelp.
struct LevelField {
  const char* key;
  int32_t EngineLevel::*field;
  int32_t low, high;
};

// The bounds keep a level playable: at least one sample, and no more than
// the sample memory a desktop can spare (8 blocks x 100000 rows x 128 bytes).
constexpr LevelField kLevelFields[] = {
    {"samples", &EngineLevel::samplesPerWorker, 1, 100000},
    {"budget", &EngineLevel::stepBudgetPermyriad, 1, 100000},
    {"tolerance", &EngineLevel::discardTolerancePermyriad, 0, 10000},
    {"ready-ratio", &EngineLevel::readyClaimRatioPermyriad, 0, 1000000},
    {"pung-gain", &EngineLevel::pungGainPermyriad, -10000, 10000},
    {"next-gain", &EngineLevel::nextSeatGainPermyriad, -10000, 10000},
    {"exponent", &EngineLevel::stepExponentPermille, 0, 10000},
};

std::string PolicyHelp() {
  return PlayerNames() +
         " or engine:KEY=VALUE,... (keys: samples, budget, tolerance, ready-ratio, pung-gain, next-gain, exponent)";
}

}  // namespace

bool ParseArenaPolicy(const std::string& text, ArenaPolicy& policy, std::string& error) {
  ArenaPolicy parsed;
  parsed.name = text;
  if (const PlayerKind* kind = FindPlayerKind(text)) {
    parsed.kind = kind;
    parsed.level = kind->level(kStandardEngineLevel);
  } else if (text.rfind("engine:", 0) == 0) {
    // Starts from the defaults of ArenaPolicy, so fields not named keep their standard values. A
    // key given twice takes the later value.
    std::stringstream entries(text.substr(7));
    std::string entry;
    while (std::getline(entries, entry, ',')) {
      const size_t equals = entry.find('=');
      const std::string key = entry.substr(0, equals);
      const LevelField* field = nullptr;
      for (const LevelField& candidate : kLevelFields)
        if (key == candidate.key) field = &candidate;
      // A known key without "=" is refused as well, since find then gives npos and key is the
      // whole entry.
      if (!field || equals == std::string::npos) {
        error = "unknown engine setting \"" + entry + "\" in policy \"" + text + "\" (" + PolicyHelp() + ")";
        return false;
      }
      const std::string value = entry.substr(equals + 1);
      int32_t number = 0;
      const auto [end, status] = std::from_chars(value.data(), value.data() + value.size(), number);
      // The number must use up the whole value: "20x" stops early and is refused, as is
      // "samples=0", below the low bound of 1.
      if (status != std::errc() || end != value.data() + value.size() || number < field->low ||
          number > field->high) {
        error = std::string(field->key) + " takes " + std::to_string(field->low) + " to " +
                std::to_string(field->high) + ", not \"" + value + "\"";
        return false;
      }
      parsed.level.*(field->field) = number;
    }
  } else {
    error = "unknown policy \"" + text + "\" (" + PolicyHelp() + ")";
    return false;
  }
  policy = std::move(parsed);
  return true;
}

}  // namespace velmora::records
