/*
 * Maps typed player names to entries of one fixed table, each with a description, a level
 * adjustment and a factory that builds the player. Lookup and parsing hand out pointers into that
 * table and the error messages list its names, so a new row is at once accepted and listed.
 */
#include "players/player_registry.h"

#include <cstdio>

#include "players/baseline_player.h"
#include "players/engine_player.h"
#include "players/expert_player.h"
#include "players/novice_player.h"

namespace velmora {

namespace {

// A name as typed, safe on one line of a message: printable ASCII as it
// is, any other byte as 0xNN, and no more than 40 characters of it.
std::string Quoted(std::string_view name) {
  std::string out = "\"";
  for (size_t i = 0; i < name.size() && i < 40; ++i) {
    // Unsigned, because a negative char would widen to int and print as 0xffffffe5 instead of
    // 0xe5.
    const unsigned char byte = static_cast<unsigned char>(name[i]);
    if (byte >= 0x20 && byte < 0x7f) {
      out += static_cast<char>(byte);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02x", byte);
      out += hex;
    }
  }
  return out + (name.size() > 40 ? "…\"" : "\"");
}

EngineLevel SameLevel(const EngineLevel& standard) { return standard; }

// Four times the rows: the cost and ready value of every candidate are then
// measured with half the noise, at four times the thinking time.
EngineLevel FourTimesTheSamples(const EngineLevel& standard) {
  EngineLevel level = standard;
  level.samplesPerWorker *= 4;
  return level;
}

// Takes the seating only to share a signature with MakeEngine, so that both fit the table.
template <typename Player>
std::unique_ptr<SeatPlayer> Make(const PlayerSeating&) {
  return std::make_unique<Player>();
}

std::unique_ptr<SeatPlayer> MakeEngine(const PlayerSeating& seating) {
  // The player keeps references to the evaluator and the level, which must outlive it.
  return std::make_unique<EngineSeatPlayer>(seating.evaluator, seating.level, seating.seeds);
}

}  // namespace

const std::vector<PlayerKind>& PlayerKinds() {
  // Built on the first call and unchanged afterwards, which keeps the pointers from FindPlayerKind
  // valid.
  static const std::vector<PlayerKind> kinds = {
      {"baseline", "tile efficiency: fewest steps, then most live useful tiles (the arena's yardstick)", SameLevel,
       Make<BaselineSeatPlayer>},
      {"novice", "入门: fewest steps, blind to the table (every unseen copy counted live, no reading of discards)",
       SameLevel, Make<NovicePlayer>},
      {"standard", "标准: the Monte-Carlo engine at the game's level", SameLevel, MakeEngine},
      {"strong", "the engine with four times the standard samples", FourTimesTheSamples, MakeEngine},
      {"expert", "高手: efficiency with a two-ply tie-break, the engine for value, the danger model for defence",
       SameLevel, Make<ExpertPlayer>},
  };
  return kinds;
}

const PlayerKind* FindPlayerKind(std::string_view name) {
  for (const PlayerKind& kind : PlayerKinds())
    if (kind.name == name) return &kind;
  return nullptr;
}

std::string PlayerNames() {
  std::string names;
  for (const PlayerKind& kind : PlayerKinds()) names += (names.empty() ? "" : ", ") + std::string(kind.name);
  return names;
}

bool ParsePlayerList(std::string_view text, std::array<const PlayerKind*, kSeatCount>& kinds, std::string& error) {
  std::array<const PlayerKind*, kSeatCount> parsed{};
  int count = 0;
  while (true) {
    const size_t comma = text.find(',');
    // Names are not trimmed: in "novice, expert" the second is " expert", which matches no kind.
    const std::string_view name = text.substr(0, comma);
    // Checked before the write below, which a fifth name would take past the array; a comma after
    // the fourth name already counts as a fifth.
    if (count == kSeatCount) {
      error = "four players, one a seat (East, South, West, North), not more";
      return false;
    }
    parsed[count] = FindPlayerKind(name);
    if (!parsed[count]) {
      error = "unknown player " + Quoted(name) + " (" + PlayerNames() + ")";
      return false;
    }
    ++count;
    // Must come before remove_prefix: npos + 1 wraps to 0, so the last name would be read again.
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (count != kSeatCount) {
    error = "four players, one a seat (East, South, West, North), not " + std::to_string(count);
    return false;
  }
  // The caller's array changes only when all four names are known.
  kinds = parsed;
  return true;
}

}  // namespace velmora
