/*
 * Converts game events to and from mjai-style JSON objects, and writes a log of them with one
 * object to a line. Reading goes from EventFromMjai to Read, which picks the fields by event type;
 * helpers that meet a bad field throw ReadError, and EventFromMjai turns that into an error text
 * and an empty result. Writing goes from MjaiLogWriter::Write through EventToMjai, with table cues
 * left out. Details such as the rules, seed, hand number and win multiplier travel in a nested
 * "velmora" object. The two directions must stay in step: a field renamed or reshaped in one has
 * to change in the other.
 */
#include "records/mjai_log.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/hand_notation.h"

namespace velmora::records {

namespace {

using nlohmann::json;


// The caller answers for count being within the array, as only a bare pointer arrives here.
json Tiles(const TileCode* tiles, int count) {
  json list = json::array();
  for (int i = 0; i < count; ++i) list.push_back(TileToName(tiles[i]));
  return list;
}

json Scores(const SeatScores& scores) { return json(std::vector<int32_t>(scores.begin(), scores.end())); }

// Reading: each helper throws ReadError with the field it could not read.
struct ReadError {
  std::string message;
};

// The result refers into the object passed in, so it is good only while that object lives.
const json& Field(const json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end()) throw ReadError{std::string("no \"") + name + "\""};
  return *it;
}

// What a value is, for an error message: a number or a short excerpt of a
// string as written; a list or an object by its kind (printing one would
// recurse through every level and quote it whole).
std::string Shown(const json& value) {
  if (value.is_string()) return QuotedExcerpt(value.get_ref<const std::string&>());
  if (value.is_array()) return "a list";
  if (value.is_object()) return "an object";
  return value.dump();
}

// Both bounds are inclusive. The name is put into messages as given, so callers pass it already
// quoted. A fraction such as 3.0 is refused, because JSON holds it as a floating-point number.
int64_t IntValue(const json& value, const std::string& name, int64_t low, int64_t high) {
  if (!value.is_number_integer()) throw ReadError{name + " is " + Shown(value) + ", not a whole number"};
  // Read as written: a number beyond int64 is not taken modulo 2^64.
  bool inRange;
  // The JSON library keeps non-negative parsed integers as unsigned. Read as int64,
  // 18446744073709551615 would become -1 and pass a range that allows negatives; compared as
  // unsigned it exceeds high and is refused.
  if (value.is_number_unsigned()) {
    const uint64_t n = value.get<uint64_t>();
    // The signs of low and high are tested before their casts, since a negative bound cast to
    // uint64 would turn into a huge number and spoil the comparison.
    inRange = (low <= 0 || n >= static_cast<uint64_t>(low)) && high >= 0 && n <= static_cast<uint64_t>(high);
  } else {
    inRange = value.get<int64_t>() >= low && value.get<int64_t>() <= high;
  }
  if (!inRange)
    throw ReadError{name + " is " + value.dump() + ", outside " + std::to_string(low) + ".." + std::to_string(high)};
  // The range check has already shown that the value fits between two int64 bounds, so this
  // conversion loses nothing.
  return value.get<int64_t>();
}

// The bounds are themselves 32-bit, so the narrowing cast cannot change a value that passed.
int32_t Int(const json& object, const char* name, int32_t low, int32_t high) {
  return static_cast<int32_t>(IntValue(Field(object, name), std::string("\"") + name + "\"", low, high));
}

// The default covers a missing field only; a field that is present with another type, such as 1
// for true, is still an error.
bool Bool(const json& object, const char* name, bool absent) {
  auto it = object.find(name);
  if (it == object.end()) return absent;
  if (!it->is_boolean()) throw ReadError{std::string("\"") + name + "\" is " + Shown(*it) + ", not true/false"};
  return it->get<bool>();
}

std::string Text(const json& object, const char* name, const char* absent) {
  auto it = object.find(name);
  if (it == object.end()) return absent;
  if (!it->is_string()) throw ReadError{std::string("\"") + name + "\" is " + Shown(*it) + ", not a string"};
  return it->get<std::string>();
}

int32_t Seat(const json& object, const char* name) { return Int(object, name, 0, kSeatCount - 1); }

// Anything but a string is treated like an unknown tile name: both end as kNoTile and are refused,
// so callers get a real tile or an exception.
TileCode TileValue(const json& value, const char* name) {
  const TileCode tile = value.is_string() ? TileFromName(value.get<std::string>()) : kNoTile;
  if (tile == kNoTile) throw ReadError{std::string("\"") + name + "\" holds " + Shown(value) + ", not a tile"};
  return tile;
}

TileCode Tile(const json& object, const char* name) { return TileValue(Field(object, name), name); }

// The length must match exactly, which lets callers index the result up to count - 1 without
// checking again.
std::vector<TileCode> TileList(const json& object, const char* name, size_t count) {
  const json& value = Field(object, name);
  if (!value.is_array() || value.size() != count)
    throw ReadError{std::string("\"") + name + "\" is not a list of " + std::to_string(count) + " tiles"};
  std::vector<TileCode> tiles;
  for (const json& item : value) tiles.push_back(TileValue(item, name));
  return tiles;
}

// Scores and deltas are 32-bit figures; one beyond is refused, not wrapped.
SeatScores ScoreList(const json& object, const char* name) {
  const json& value = Field(object, name);
  if (!value.is_array() || value.size() != kSeatCount)
    throw ReadError{std::string("\"") + name + "\" is not a list of four numbers"};
  SeatScores scores{};
  for (int i = 0; i < kSeatCount; ++i)
    scores[i] = static_cast<int32_t>(IntValue(value[i], std::string("\"") + name + "\"[" + std::to_string(i) + "]",
                                              std::numeric_limits<int32_t>::min(),
                                              std::numeric_limits<int32_t>::max()));
  return scores;
}

// Our own fields: an empty object when the line has none.
const json& Extra(const json& object) {
  // Returned by reference, so the empty object has to outlive the call. Being empty, it answers no
  // to each contains() test, and lines without the nested object take the same path as lines
  // lacking one field.
  static const json kNone = json::object();
  auto it = object.find("velmora");
  if (it == object.end()) return kNone;
  if (!it->is_object()) throw ReadError{"\"velmora\" is not an object"};
  return *it;
}

// Shared by chow and pung (two tiles from the hand), open kong (three) and added kong (three, with
// no target seat). If "pai" is missing, the first consumed tile is used for the event's tile.
void ReadClaim(const json& object, GameEvent& event, size_t consumed, bool hasTarget) {
  event.seat = Seat(object, "actor");
  if (hasTarget) event.target = Seat(object, "target");
  const std::vector<TileCode> own = TileList(object, "consumed", consumed);
  event.tile = object.contains("pai") ? Tile(object, "pai") : own[0];
  // For a chow or pung only the first two places are filled; the third keeps its default.
  for (size_t i = 0; i < own.size() && i < event.consumed.size(); ++i) event.consumed[i] = own[i];
}

// Checks the form of one line: fields, types and ranges. Whether the event fits the state of the
// game is not looked at here, and unknown extra fields are ignored.
GameEvent Read(const json& object) {
  if (!object.is_object()) throw ReadError{"not a JSON object"};
  const json& typeField = Field(object, "type");
  if (!typeField.is_string()) throw ReadError{"\"type\" is not a string"};
  const std::string type = typeField.get<std::string>();
  GameEvent event;
  // Fetched before the type is examined, so a "velmora" value that is not an object is refused on
  // any event, even one that takes nothing from it.
  const json& extra = Extra(object);

  if (type == "start_game") {
    event.kind = GameEventKind::StartMatch;
    // Rules are optional at the start of a match but required for each hand below. The contains()
    // test must come first, because indexing a const JSON object with a missing key is undefined.
    if (extra.contains("rules")) {
      std::string error;
      if (!RulesFromJson(extra["rules"], event.rules, error)) throw ReadError{error};
    }
  } else if (type == "start_kyoku") {
    event.kind = GameEventKind::StartHand;
    event.dealer = Seat(object, "oya");
    const json& tehais = Field(object, "tehais");
    if (!tehais.is_array() || tehais.size() != kSeatCount) throw ReadError{"\"tehais\" is not four hands"};
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (!tehais[seat].is_array() || tehais[seat].size() != 13)
        throw ReadError{"hand " + std::to_string(seat) + " of \"tehais\" is not 13 tiles"};
      for (int i = 0; i < 13; ++i) event.hands[seat][i] = TileValue(tehais[seat][i], "tehais");
    }
    if (object.contains("scores")) event.totals = ScoreList(object, "scores");
    const std::string bakaze = Text(object, "bakaze", "E");
    const int32_t kyoku = Int(object, "kyoku", 1, 4);
    // Without our own hand number it is worked out from the round: south wind with kyoku 3 gives 4
    // + 3 = 7. Any other wind counts as the first round. "kyoku" is read and range-checked either
    // way.
    event.handNumber = extra.contains("hand") ? Int(extra, "hand", 1, kHandsPerMatch)
                                              : (TileFromName(bakaze) == kSouthWind ? 4 : 0) + kyoku;
    if (extra.contains("seed")) {
      // Any of 0..2^64-1 (a number built in memory may be signed).
      const json& seed = extra["seed"];
      if (!seed.is_number_integer() || (!seed.is_number_unsigned() && seed.get<int64_t>() < 0))
        throw ReadError{"\"seed\" is " + Shown(seed) + ", not a whole number 0 or more"};
      event.seed = seed.get<uint64_t>();
    }
    if (!extra.contains("rules")) throw ReadError{"start_kyoku has no \"velmora\": {\"rules\"}"};
    std::string error;
    if (!RulesFromJson(extra["rules"], event.rules, error)) throw ReadError{error};
  } else if (type == "tsumo" || type == "dahai") {
    event.kind = type == "tsumo" ? GameEventKind::Draw : GameEventKind::Discard;
    event.seat = Seat(object, "actor");
    event.tile = Tile(object, "pai");
    if (type == "dahai") event.fromDraw = Bool(object, "tsumogiri", false);
  } else if (type == "chi" || type == "pon") {
    event.kind = type == "chi" ? GameEventKind::Chow : GameEventKind::Pung;
    ReadClaim(object, event, 2, true);
  } else if (type == "daiminkan") {
    event.kind = GameEventKind::OpenKong;
    ReadClaim(object, event, 3, true);
  } else if (type == "ankan") {
    event.kind = GameEventKind::ConcealedKong;
    event.seat = Seat(object, "actor");
    // The four tiles are split into the event's tile and its three consumed ones; EventToMjai
    // joins them again in the same order.
    const std::vector<TileCode> own = TileList(object, "consumed", 4);
    event.tile = own[0];
    event.consumed = {own[1], own[2], own[3]};
  } else if (type == "kakan") {
    event.kind = GameEventKind::AddedKong;
    // An added kong has no target: "pai" is the added tile and "consumed" the other three.
    ReadClaim(object, event, 3, false);
  } else if (type == "hora") {
    event.kind = GameEventKind::Win;
    event.seat = Seat(object, "actor");
    event.target = Seat(object, "target");
    event.tile = Tile(object, "pai");
    event.deltas = ScoreList(object, "deltas");
    // When absent, the multiplier keeps the default of a fresh GameEvent.
    if (extra.contains("multiplier")) event.multiplier = Int(extra, "multiplier", 1, 1000000);
  } else if (type == "ryukyoku") {
    event.kind = GameEventKind::ExhaustiveDraw;
    // Deltas are required for a win but optional here, where a missing list means no score change.
    event.deltas = object.contains("deltas") ? ScoreList(object, "deltas") : SeatScores{};
    if (extra.contains("seat")) event.seat = Seat(extra, "seat");
  } else if (type == "end_kyoku") {
    event.kind = GameEventKind::EndHand;
    if (extra.contains("totals")) event.totals = ScoreList(extra, "totals");
  } else if (type == "end_game") {
    event.kind = GameEventKind::EndMatch;
    if (object.contains("scores")) event.totals = ScoreList(object, "scores");
  } else {
    throw ReadError{"unknown event type " + QuotedExcerpt(type)};
  }
  return event;
}

// The position in this list is the MissingGroupRule code, used for writing and reading alike, so
// reordering the names would change what existing logs mean.
constexpr const char* kMissingNames[] = {"none", "honours", "dots"};

}  // namespace

// A switch is written as true only when its setting is exactly 1. A missing-group code outside
// 0..2 is written as "none", which also keeps the array index in range.
nlohmann::json RulesToJson(const RuleSettings& rules) {
  json out = json::object();
  out["chow"] = rules.ChowAllowed == 1;
  out["discard_win"] = rules.DiscardWinAllowed == 1;
  out["dealer_double"] = rules.DealerDoubleRule == 1;
  out["flush"] = rules.FlushRule == 1;
  out["all_pungs"] = rules.AllPungsRule == 1;
  out["wild"] = WildName(rules.WildTile);
  const int missing = rules.MissingGroupRule;
  out["missing"] = missing >= 0 && missing <= 2 ? kMissingNames[missing] : "none";
  return out;
}

// All seven rules must be present and valid. They are gathered in a local copy, so on failure the
// caller's rules stay untouched and only the error text is set.
bool RulesFromJson(const nlohmann::json& json, RuleSettings& rules, std::string& error) {
  if (!json.is_object()) {
    error = "\"rules\" is not an object";
    return false;
  }
  RuleSettings read;
  // Each name is paired with a pointer into the local copy, so one loop can check and store the
  // five switches.
  const std::pair<const char*, int32_t*> switches[] = {{"chow", &read.ChowAllowed},
                                                       {"discard_win", &read.DiscardWinAllowed},
                                                       {"dealer_double", &read.DealerDoubleRule},
                                                       {"flush", &read.FlushRule},
                                                       {"all_pungs", &read.AllPungsRule}};
  for (const auto& [name, field] : switches) {
    auto it = json.find(name);
    if (it == json.end() || !it->is_boolean()) {
      error = std::string("rule \"") + name + "\" is missing or not true/false";
      return false;
    }
    *field = it->get<bool>() ? 1 : 0;
  }
  // A missing or non-string value becomes "?", which matches none of the missing-group names and
  // so falls into the common error below.
  const auto textOf = [&](const char* name) {
    auto it = json.find(name);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string("?");
  };
  const std::string wild = textOf("wild");
  const bool wildKnown = WildFromName(wild, read.WildTile);
  const std::string missing = textOf("missing");
  int missingCode = -1;
  for (int code = 0; code < 3; ++code)
    if (missing == kMissingNames[code]) missingCode = code;
  if (!wildKnown || missingCode < 0) {
    error = "rule \"wild\" or \"missing\" has a value no rule set has";
    return false;
  }
  read.MissingGroupRule = missingCode;
  rules = read;
  return true;
}

// Returns a JSON null for table cues, so a caller that may pass one has to test for it, as Write
// does by checking the kind first.
nlohmann::json EventToMjai(const GameEvent& event) {
  if (IsTableCue(event.kind)) return nullptr;
  json out = json::object();
  out["type"] = MjaiTypeName(event.kind);
  switch (event.kind) {
    case GameEventKind::StartMatch:
      out["names"] = {"user", "engine", "engine", "engine"};
      // With doubled braces the JSON library builds an object: a list made up of pairs that each
      // begin with a string is taken as keys and values.
      out["velmora"] = {{"rules", RulesToJson(event.rules)}};
      break;
    case GameEventKind::StartHand: {
      // Hands 1 to 4 are the east round and later ones the south round. Hand 7 gives south and (7
      // - 1) % 4 + 1 = 3, which Read turns back into 7.
      out["bakaze"] = TileToName(event.handNumber > 4 ? kSouthWind : kEastWind);
      out["kyoku"] = (event.handNumber - 1) % 4 + 1;
      out["honba"] = 0;
      out["kyotaku"] = 0;
      out["oya"] = event.dealer;
      out["scores"] = Scores(event.totals);
      json tehais = json::array();
      for (const auto& hand : event.hands) tehais.push_back(Tiles(hand.data(), 13));
      out["tehais"] = tehais;
      out["velmora"] = {{"hand", event.handNumber}, {"seed", event.seed}, {"rules", RulesToJson(event.rules)}};
      break;
    }
    case GameEventKind::Draw:
      out["actor"] = event.seat;
      out["pai"] = TileToName(event.tile);
      break;
    case GameEventKind::Discard:
      out["actor"] = event.seat;
      out["pai"] = TileToName(event.tile);
      out["tsumogiri"] = event.fromDraw;
      break;
    case GameEventKind::Chow:
    case GameEventKind::Pung:
    case GameEventKind::OpenKong:
      out["actor"] = event.seat;
      out["target"] = event.target;
      out["pai"] = TileToName(event.tile);
      // The event has room for three consumed tiles, but a chow or pung uses two, so the unused
      // third must not reach the log.
      out["consumed"] = Tiles(event.consumed.data(), event.kind == GameEventKind::OpenKong ? 3 : 2);
      break;
    case GameEventKind::ConcealedKong: {
      out["actor"] = event.seat;
      const TileCode four[] = {event.tile, event.consumed[0], event.consumed[1], event.consumed[2]};
      out["consumed"] = Tiles(four, 4);
      break;
    }
    case GameEventKind::AddedKong:
      out["actor"] = event.seat;
      out["pai"] = TileToName(event.tile);
      out["consumed"] = Tiles(event.consumed.data(), 3);
      break;
    case GameEventKind::Win:
      out["actor"] = event.seat;
      out["target"] = event.target;
      out["pai"] = TileToName(event.tile);
      out["deltas"] = Scores(event.deltas);
      out["velmora"] = {{"multiplier", event.multiplier}};
      break;
    case GameEventKind::ExhaustiveDraw:
      out["deltas"] = Scores(event.deltas);
      out["velmora"] = {{"seat", event.seat}};
      break;
    case GameEventKind::EndHand:
      out["velmora"] = {{"totals", Scores(event.totals)}};
      break;
    case GameEventKind::EndMatch:
      out["scores"] = Scores(event.totals);
      break;
    case GameEventKind::Turn:
    case GameEventKind::WinCall: break;
  }
  return out;
}

// The error is set only when the result is empty. ReadError does not derive from std::exception,
// so it needs its own handler.
std::optional<GameEvent> EventFromMjai(const nlohmann::json& json, std::string& error) {
  try {
    return Read(json);
  } catch (const ReadError& bad) {
    error = bad.message;
  } catch (const std::exception& bad) {
    // Whatever else the JSON library finds wrong with a value.
    error = MessageExcerpt(bad.what());
  }
  return std::nullopt;
}

// dump() without an indent puts no line breaks in its output, so each event takes exactly one
// line. Flushing at the end of a hand or match pushes finished hands out of the stream's buffer
// without paying for it on every event; lines of the hand in progress may still be waiting there.
void MjaiLogWriter::Write(const GameEvent& event) {
  if (IsTableCue(event.kind)) return;
  out_ << EventToMjai(event).dump() << '\n';
  if (event.kind == GameEventKind::EndHand || event.kind == GameEventKind::EndMatch) out_.flush();
}

}  // namespace velmora::records
