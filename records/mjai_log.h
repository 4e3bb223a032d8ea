// Hand logs: the game's event stream as JSON lines in the mjai vocabulary.
//
// mjai is the log format that mahjong tools already read, so a log of ours
// opens in them as far as our rules allow: seats 0..3 with 0 the user, tiles
// named as the hand notation names them (TileToName, TileFromName in
// engine/hand_notation.h), which are mjai's names. What mjai has no field for (the house rules, the
// deal's seed, a win's multiplier, the match totals) goes under the key
// "velmora", which mjai readers ignore. The eight hands of a match are
// written as East 1..4 and South 1..4.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/events.h"

namespace velmora::records {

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

// The longest line a log may hold. The longest line we write (a deal) is
// under 1 KB; one a thousand times longer is damage, and is refused before
// it can fill memory (a log read from /dev/zero is one endless line).
inline constexpr size_t kMaxLogLineBytes = size_t{1} << 20;
// The deepest nesting of lists and objects a line may hold. Ours go three
// deep (a deal's hands, the rules under "velmora"); a deeper line is
// refused before it is parsed, as whatever handles the value afterwards
// (printing it, comparing it) recurses once per level.
inline constexpr int kMaxLogNesting = 8;

// A log read one event at a time, so that memory stays flat however long
// the log is. Blank lines are skipped. Reading stops at the first line that
// is not an event we can read, or at a read error.
class MjaiLogReader {
 public:
  explicit MjaiLogReader(std::istream& in) : in_(in) {}

  // The next event; false at the end of the log, or when it failed().
  bool Next(LoggedEvent& event);

  bool failed() const { return failed_; }
  // The failure was the stream's (it could not be read), not a line's.
  bool readError() const { return readError_; }
  // The offending line when failed(), else the last line read.
  int line() const { return line_; }
  const std::string& error() const { return error_; }
  // Events read so far.
  int64_t events() const { return events_; }

 private:
  enum class LineRead { Line, End, TooLong, Failed };
  LineRead ReadLine();
  bool Fail(std::string error);

  std::istream& in_;
  std::string text_;
  int line_ = 0;
  int64_t events_ = 0;
  bool failed_ = false;
  bool readError_ = false;
  std::string error_;
};

// Where a replay or a review takes its events from: fills the next one and
// returns true, or returns false at the end.
using LoggedEventSource = std::function<bool(LoggedEvent&)>;
// Events held in memory, as a source.
LoggedEventSource EventsOf(const std::vector<LoggedEvent>& events);

struct MjaiLogReadResult {
  bool ok = false;
  std::vector<LoggedEvent> events;
  int line = 0;       // the offending line when !ok
  std::string error;  // what is wrong with it
};

// Reads a whole log into memory (for a hand or a match; a log of any
// length is read with MjaiLogReader).
MjaiLogReadResult ReadMjaiLog(std::istream& in);

// At most `limit` bytes of `text` (cut at a character), with "..." when cut,
// as a JSON string: quoted, with control characters escaped, so that a
// value quoted in an error message stays one short line.
std::string QuotedExcerpt(std::string_view text, size_t limit = 40);
// Likewise unquoted, every byte outside printable ASCII made '?': a
// library's message.
std::string MessageExcerpt(std::string_view text, size_t limit = 160);

}  // namespace velmora::records
