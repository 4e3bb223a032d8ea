// Hand logs: the game's event stream as JSON lines in the mjai vocabulary.
//
// mjai is the log format that mahjong tools already read, so a log of ours
// opens in them as far as our rules allow: seats 0..3 with 0 the user, tiles
// "1m".."9m", "1p".., "1s".., and the honours "E" "S" "W" "N" "P" (white)
// "F" (green) "C" (red). What mjai has no field for (the house rules, the
// deal's seed, a win's multiplier, the match totals) goes under the key
// "velmora", which mjai readers ignore. The eight hands of a match are
// written as East 1..4 and South 1..4.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/events.h"

namespace velmora::records {

// "5m", "E", ...; empty for kNoTile.
std::string MjaiTile(TileCode tile);
// kNoTile when `text` names no tile.
TileCode TileFromMjai(std::string_view text);

nlohmann::json RulesToJson(const RuleSettings& rules);
// False (and `error` set) when the object is not a rule set we write.
bool RulesFromJson(const nlohmann::json& json, RuleSettings& rules, std::string& error);

// One event as one mjai object; null for a table cue, which has no line.
nlohmann::json EventToMjai(const GameEvent& event);
// The event an mjai object stands for; nullopt and `error` when it is not one
// we can read (unknown type, missing field, a seat outside 0..3, a bad tile).
std::optional<GameEvent> EventFromMjai(const nlohmann::json& json, std::string& error);

// Writes each event as it comes, one line each (table cues none), flushing
// at the end of every hand so that a killed run leaves its finished hands
// readable.
class MjaiLogWriter {
 public:
  explicit MjaiLogWriter(std::ostream& out) : out_(out) {}
  void Write(const GameEvent& event);

 private:
  std::ostream& out_;
};

struct LoggedEvent {
  int line = 0;  // 1-based line of the log it was read from
  GameEvent event;
};

struct MjaiLogReadResult {
  bool ok = false;
  std::vector<LoggedEvent> events;
  int line = 0;       // the offending line when !ok
  std::string error;  // what is wrong with it
};

// Reads a whole log; blank lines are skipped. Stops at the first line that
// is not a JSON object we can read.
MjaiLogReadResult ReadMjaiLog(std::istream& in);

}  // namespace velmora::records
