#include "records/arena_shard_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "game/hand_outcome.h"
#include "records/arena_policy.h"

namespace velmora::records {

namespace {

using nlohmann::json;

// Format version of the shard files.
constexpr int kShardFormat = 1;
// As many as `velmora arena --matches` takes.
constexpr int64_t kLargestRun = 1000000;
// A seat's delta in one hand: a self-drawn win takes at most the largest
// payment from each of the three others.
constexpr int64_t kLargestDelta = 3 * kLargestArenaPayment;
// A match line nests its lists six deep: the line, its rotations, one
// rotation, its hands, one hand, its deltas.
constexpr int kDeepestLine = 6;
// A match line of the largest deltas is under 2 KB; far beyond that is no
// line of ours, and is not read into memory whole.
constexpr size_t kLongestLine = 64 * 1024;

// Thrown by the readers below with what is wrong; ReadShardFile adds the
// file, the line and where in the line.
struct LineFault {
  std::string reason;
};

std::string Range(int64_t low, int64_t high) { return std::to_string(low) + ".." + std::to_string(high); }

// What a value is, for an error line: a number as written (it is short),
// anything else by its kind, never the value itself (it may be huge).
std::string Shown(const json& value) {
  if (value.is_string()) return "a string";
  if (value.is_array()) return "a list";
  if (value.is_object()) return "an object";
  return value.dump();
}

const json& Field(const json& object, const char* name) {
  if (!object.is_object()) throw LineFault{"not a JSON object"};
  const auto it = object.find(name);
  if (it == object.end()) throw LineFault{std::string("no \"") + name + "\""};
  return *it;
}

// A whole number within [low, high]. JSON numbers are read as written:
// the library would otherwise turn 1.7 into 1 and 4294967297 into 1.
int64_t Whole(const json& value, int64_t low, int64_t high, const std::string& what) {
  if (!value.is_number_integer()) throw LineFault{what + " is " + Shown(value) + ", not a whole number"};
  // The library keeps a number 0 or above as unsigned, and one beyond
  // int64_t only so: compare it as such.
  bool inRange;
  if (value.is_number_unsigned()) {
    const uint64_t n = value.get<uint64_t>();
    inRange = n <= static_cast<uint64_t>(high) && (low <= 0 || n >= static_cast<uint64_t>(low));
  } else {
    const int64_t n = value.get<int64_t>();
    inRange = n >= low && n <= high;
  }
  if (!inRange) throw LineFault{what + " is " + value.dump() + ", outside " + Range(low, high)};
  return value.get<int64_t>();
}

const json& List(const json& value, size_t size, const std::string& what) {
  if (!value.is_array() || value.size() != size)
    throw LineFault{what + " is not a list of " + std::to_string(size)};
  return value;
}

SeatScores Scores(const json& value, int64_t bound, const std::string& what) {
  SeatScores scores{};
  List(value, kSeatCount, what);
  for (int seat = 0; seat < kSeatCount; ++seat)
    scores[seat] = static_cast<int32_t>(Whole(value[seat], -bound, bound, what + " of seat " + std::to_string(seat)));
  return scores;
}

std::string ScoresText(const SeatScores& scores) {
  return json(scores).dump();
}

// The settlement the rules allow for the hand's ending (game/scoring.cpp),
// whatever the hand's tiles were.
void CheckSettlement(const ArenaHand& hand) {
  const SeatScores& d = hand.deltas;
  int64_t sum = 0;
  for (int32_t delta : d) sum += delta;
  if (sum != 0) throw LineFault{"deltas " + ScoresText(d) + " sum to " + std::to_string(sum) + ", not zero"};
  const std::string settled = "deltas " + ScoresText(d) + " for ";
  if (hand.reason == kExhaustiveDraw) {
    for (int32_t delta : d)
      if (delta != 0) throw LineFault{settled + "an exhaustive draw, which settles nothing"};
    return;
  }
  const auto pays = [](int32_t delta) { return delta < 0 && -delta <= kLargestArenaPayment; };
  if (hand.reason == kSelfDraw) {
    for (int seat = 0; seat < kSeatCount; ++seat)
      if (seat != hand.winner && !pays(d[seat]))
        throw LineFault{settled + "seat " + std::to_string(hand.winner) +
                        "'s self-draw: every other seat pays 1.." + std::to_string(kLargestArenaPayment)};
    return;
  }
  if (hand.reason == hand.winner)
    throw LineFault{"seat " + std::to_string(hand.winner) + " wins on its own discard"};
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const bool ok = seat == hand.reason ? pays(d[seat]) : seat == hand.winner || d[seat] == 0;
    if (!ok)
      throw LineFault{settled + "seat " + std::to_string(hand.winner) + "'s win on seat " +
                      std::to_string(hand.reason) + "'s discard: the discarder alone pays, 1.." +
                      std::to_string(kLargestArenaPayment)};
  }
}

ArenaHeader HeaderFrom(const json& value) {
  const json& format = Field(value, "arena");
  if (Whole(format, 0, INT32_MAX, "the format") != kShardFormat)
    throw LineFault{"shard format " + format.dump() + "; this program reads format " + std::to_string(kShardFormat)};
  ArenaHeader header;
  for (auto [name, out] : {std::pair{"challenger", &header.challenger}, std::pair{"field", &header.field}}) {
    const json& policy = Field(value, name);
    if (!policy.is_string()) throw LineFault{std::string("the ") + name + " is " + Shown(policy) + ", not a player"};
    ArenaPolicy parsed;
    std::string error;
    // The policy's own error would quote the name, which may be anything.
    if (!ParseArenaPolicy(policy.get<std::string>(), parsed, error))
      throw LineFault{std::string("the ") + name + " names no player this program knows"};
    *out = parsed.name;
  }
  header.ruleWord = static_cast<int32_t>(Whole(Field(value, "rule_word"), 0, INT32_MAX, "the rule word"));
  const json& seed = Field(value, "seed");
  if (!seed.is_number_unsigned()) throw LineFault{"the seed is " + Shown(seed) + ", not a whole number 0 or above"};
  header.seed = seed.get<uint64_t>();
  header.matches = static_cast<int32_t>(Whole(Field(value, "matches"), 1, kLargestRun, "the match count"));
  return header;
}

// Reads one match line; `where` follows the reading, so that a fault is
// named by its match, rotation and hand.
ArenaMatch MatchFrom(const json& value, const ArenaHeader& header, std::string& where) {
  ArenaMatch match;
  match.index = static_cast<int32_t>(Whole(Field(value, "match"), 0, header.matches - 1, "the match number"));
  where = "match " + std::to_string(match.index) + ", ";
  const json& rotations = List(Field(value, "rotations"), kRotations, "\"rotations\"");
  for (int r = 0; r < kRotations; ++r) {
    ArenaRotation& rotation = match.rotations[r];
    const std::string inRotation = "match " + std::to_string(match.index) + ", rotation " + std::to_string(r + 1);
    where = inRotation + ", ";
    const json& hands = List(Field(rotations[r], "hands"), kHandsPerMatch, "\"hands\"");
    SeatScores sums{};
    for (int h = 0; h < kHandsPerMatch; ++h) {
      where = inRotation + ", hand " + std::to_string(h + 1) + ": ";
      const json& item = List(hands[h], 3, "the hand [winner, reason, deltas]");
      ArenaHand& hand = rotation.hands[h];
      hand.winner = static_cast<int32_t>(Whole(item[0], 0, kSeatCount - 1, "the winner"));
      hand.reason = static_cast<int32_t>(Whole(item[1], 0, kExhaustiveDraw, "the reason"));
      hand.deltas = Scores(item[2], kLargestDelta, "the delta");
      CheckSettlement(hand);
      for (int seat = 0; seat < kSeatCount; ++seat) sums[seat] += hand.deltas[seat];
    }
    where = inRotation + ": ";
    rotation.totals = Scores(Field(rotations[r], "totals"), kLargestDelta * kHandsPerMatch, "the total");
    if (rotation.totals != sums)
      throw LineFault{"totals " + ScoresText(rotation.totals) + ", but its hands sum to " + ScoresText(sums)};
  }
  return match;
}

// One line without its newline, read no further than one byte past
// kLongestLine; false at the end of the file.
bool ReadLine(std::FILE* in, std::string& line) {
  line.clear();
  for (int c = std::getc(in); c != EOF; c = std::getc(in)) {
    if (c == '\n') return true;
    line.push_back(static_cast<char>(c));
    if (line.size() > kLongestLine) return true;
  }
  return !line.empty();
}

}  // namespace

std::string HeaderLine(const ArenaHeader& header) {
  return json{{"arena", kShardFormat},           {"challenger", header.challenger}, {"field", header.field},
              {"rule_word", header.ruleWord},    {"seed", header.seed},             {"matches", header.matches}}
      .dump();
}

std::string MatchLine(const ArenaMatch& match) {
  json rotations = json::array();
  for (const ArenaRotation& rotation : match.rotations) {
    json hands = json::array();
    for (const ArenaHand& hand : rotation.hands) hands.push_back(json::array({hand.winner, hand.reason, hand.deltas}));
    rotations.push_back({{"hands", hands}, {"totals", rotation.totals}});
  }
  return json{{"match", match.index}, {"rotations", rotations}}.dump();
}

bool ReadShardFile(const std::string& path, ShardFile& file, std::string& error) {
  // A device or a pipe may never end (/dev/zero), a folder reads as empty.
  std::error_code status;
  if (std::filesystem::exists(path, status) && !std::filesystem::is_regular_file(path, status)) {
    error = path + ": not a regular file, not an arena shard";
    return false;
  }
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> opened(std::fopen(path.c_str(), "rb"), std::fclose);
  std::FILE* const in = opened.get();
  if (!in) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  file = {};
  std::string line;
  int lineNumber = 0;
  bool haveHeader = false;
  while (ReadLine(in, line)) {
    ++lineNumber;
    if (line.size() > kLongestLine) {
      error = path + ":" + std::to_string(lineNumber) + ": longer than any arena line (" +
              std::to_string(kLongestLine) + " bytes)";
      return false;
    }
    if (line.empty()) continue;
    std::string where;
    try {
      // A deeper line is refused while it is read, before it takes the
      // memory of a million nested lists.
      int depth = 0;
      const json value = json::parse(line, [&depth](int, json::parse_event_t event, json&) {
        if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) ++depth;
        if (event == json::parse_event_t::object_end || event == json::parse_event_t::array_end) --depth;
        if (depth > kDeepestLine) throw LineFault{"nested deeper than an arena line"};
        return true;
      });
      if (!haveHeader) {
        where = "not an arena shard header: ";
        file.header = HeaderFrom(value);
        haveHeader = true;
        continue;
      }
      file.matches.push_back(MatchFrom(value, file.header, where));
      file.lines.push_back(lineNumber);
    } catch (const LineFault& fault) {
      error = path + ":" + std::to_string(lineNumber) + ": " + where + fault.reason;
      return false;
    } catch (const json::exception&) {
      // A shard killed while writing leaves its last line cut short; say so
      // rather than guess at it.
      error = path + ":" + std::to_string(lineNumber) +
              (haveHeader ? ": not an arena match line (not whole JSON; a shard stopped while writing leaves its "
                            "last line cut short)"
                          : ": not an arena shard header");
      return false;
    }
  }
  if (std::ferror(in)) {
    error = "cannot read " + path + " to its end";
    return false;
  }
  if (!haveHeader) {
    error = path + ": empty, not an arena shard";
    return false;
  }
  return true;
}

bool MergeShardFiles(const std::vector<std::string>& paths, ArenaHeader& header, std::vector<ArenaMatch>& matches,
                     std::string& error) {
  struct Seen {
    ArenaMatch match;
    std::string where;  // file:line
  };
  std::map<int32_t, Seen> byIndex;
  // The games of each match, whatever its index: the key is its line with
  // the index left out.
  std::map<std::string, int32_t> byGames;
  for (size_t i = 0; i < paths.size(); ++i) {
    ShardFile file;
    if (!ReadShardFile(paths[i], file, error)) return false;
    if (i == 0) {
      header = file.header;
    } else if (!(file.header == header)) {
      error = paths[i] + " belongs to another run (players, rules, seed or match count differ from " + paths[0] + ")";
      return false;
    }
    for (size_t m = 0; m < file.matches.size(); ++m) {
      const ArenaMatch& match = file.matches[m];
      const std::string where = paths[i] + ":" + std::to_string(file.lines[m]);
      const auto [it, inserted] = byIndex.emplace(match.index, Seen{match, where});
      // The same match from two shards must be the same game; anything else
      // means the files were not made by one run.
      if (!inserted) {
        if (it->second.match == match) continue;
        error = where + ": match " + std::to_string(match.index) + " differs from the match of that number at " +
                it->second.where;
        return false;
      }
      ArenaMatch games = match;
      games.index = 0;
      const auto [copy, isNew] = byGames.emplace(MatchLine(games), match.index);
      if (!isNew) {
        error = where + ": match " + std::to_string(match.index) + " holds the games of match " +
                std::to_string(copy->second) + " (" + byIndex.at(copy->second).where +
                "); every match is dealt walls of its own";
        return false;
      }
    }
  }
  matches.clear();
  for (auto& entry : byIndex) matches.push_back(std::move(entry.second.match));
  return true;
}

}  // namespace velmora::records
