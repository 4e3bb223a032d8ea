// Hand logs: the event stream of played hands written as mjai lines, read
// back, and replayed with the game's rules to exactly the table the game
// left; a log changed in one place is refused at that line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/hand_notation.h"
#include "game/hand_outcome.h"
#include "records/hand_replay.h"
#include "records/mjai_log.h"
#include "tests/game/flow_table.h"
#include "tests/records/played_log.h"

namespace velmora::records {
namespace {

using velmora::testing::FlowTable;
using velmora::testing::LogLines;
using velmora::testing::LogOf;
using velmora::testing::LogText;
using velmora::testing::PlayedEvents;
using velmora::testing::SharedTables;

TEST(MjaiTiles, EveryKindRoundTripsAndNothingElseIsATile) {
  int kinds = 0;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    if (!IsSuited(k) && k != kRedDragon && k != kGreenDragon && k != kWhiteDragon && k < kEastWind) continue;
    ++kinds;
    EXPECT_EQ(TileFromName(TileToName(k)), k) << k;
  }
  EXPECT_EQ(kinds, 34);
  EXPECT_EQ(TileToName(1), "1p");
  EXPECT_EQ(TileToName(19), "9s");
  EXPECT_EQ(TileToName(25), "5m");
  EXPECT_EQ(TileToName(kRedDragon), "C");
  EXPECT_EQ(TileToName(kGreenDragon), "F");
  EXPECT_EQ(TileToName(kWhiteDragon), "P");
  EXPECT_EQ(TileToName(kEastWind), "E");
  for (const char* bad : {"", "0m", "5z", "10m", "5M", "e", "5mm"}) EXPECT_EQ(TileFromName(bad), kNoTile) << bad;
}

TEST(MjaiEvents, WriteTheMjaiNamesAndOurFieldsUnderOneKey) {
  GameEvent discard = SeatTileEvent(GameEventKind::Discard, 2, 25);
  discard.fromDraw = true;
  // nlohmann::json keeps object keys in alphabetical order, so the expected texts are sorted by
  // key, whatever order the fields were set in.
  EXPECT_EQ(EventToMjai(discard).dump(), R"({"actor":2,"pai":"5m","tsumogiri":true,"type":"dahai"})");
  // The arguments after the kind are the claiming seat 1, the discarding seat 0, the claimed tile
  // 3 and the two tiles from the hand, 1 and 2.
  GameEvent chow = ClaimEvent(GameEventKind::Chow, 1, 0, 3, 1, 2);
  EXPECT_EQ(EventToMjai(chow).dump(),
            R"({"actor":1,"consumed":["1p","2p"],"pai":"3p","target":0,"type":"chi"})");
  GameEvent win = SeatTileEvent(GameEventKind::Win, 3, kEastWind);
  win.target = 1;
  win.multiplier = 4;
  win.deltas = {0, -4, 0, 4};
  EXPECT_EQ(EventToMjai(win).dump(),
            R"({"actor":3,"deltas":[0,-4,0,4],"pai":"E","target":1,"type":"hora","velmora":{"multiplier":4}})");
}

// What the log keeps of an event, for comparing one read back.
std::string Essence(const GameEvent& e) {
  return EventToMjai(e).dump();
}

// Expects each line to parse as an event. A tampered log must therefore still be well formed, so
// that it is the replay and not the reader that refuses it.
std::vector<LoggedEvent> Read(const std::string& text) {
  std::istringstream in(text);
  MjaiLogReadResult read = ReadMjaiLog(in);
  EXPECT_TRUE(read.ok) << "line " << read.line << ": " << read.error;
  return read.events;
}

TEST(HandLog, PlayedHandsReplayToTheTableTheGameLeft) {
  FlowTable table(11);
  std::vector<GameEvent> events;
  std::vector<HandResult> endings;
  std::vector<GameState> tablesAtEnd;
  table.flow.events.Subscribe([&](const GameEvent& event) {
    events.push_back(event);
    if (event.kind == GameEventKind::EndHand) tablesAtEnd.push_back(table.state);
  });
  SeatedUserPlayer player;
  for (int i = 0; i < 8; ++i) endings.push_back(table.Play(player));

  // Written and read back, every event says the same; the table's cues
  // (whose turn it is, a winner's call) have no line.
  const std::vector<LoggedEvent> logged = Read(LogText(events));
  std::vector<GameEvent> handEvents;
  for (const GameEvent& event : events)
    if (!IsTableCue(event.kind)) handEvents.push_back(event);
  ASSERT_LT(handEvents.size(), events.size());
  ASSERT_EQ(logged.size(), handEvents.size());
  for (size_t i = 0; i < handEvents.size(); ++i)
    EXPECT_EQ(Essence(logged[i].event), Essence(handEvents[i])) << i;
  EXPECT_EQ(handEvents.front().kind, GameEventKind::StartMatch);
  EXPECT_EQ(handEvents.back().kind, GameEventKind::EndMatch);
  EXPECT_EQ(handEvents.back().totals, table.state.matchTotals);

  // Replayed, the table at each hand's end is the game's: hands, melds,
  // discard rows and the seats' discard weights.
  ReplayTable replay(SharedTables());
  size_t hand = 0;
  std::vector<ReplayedHand> replayed;
  for (const LoggedEvent& entry : logged) {
    ASSERT_EQ(replay.Apply(entry.event), "") << "line " << entry.line;
    if (entry.event.kind != GameEventKind::EndHand) continue;
    replayed.push_back(replay.lastHand());
    const GameState& game = tablesAtEnd.at(hand);
    for (int seat = 0; seat < kSeatCount; ++seat) {
      SCOPED_TRACE("hand " + std::to_string(hand + 1) + " seat " + std::to_string(seat));
      EXPECT_EQ(SeatCounts(replay.state(), seat), SeatCounts(game, seat));
      EXPECT_EQ(replay.state().seats[seat].discards, game.seats[seat].discards);
    }
    ++hand;
  }
  ASSERT_EQ(replayed.size(), endings.size());
  EXPECT_EQ(ReplayLog(logged, SharedTables()).hands.size(), endings.size());
  for (size_t i = 0; i < endings.size(); ++i) {
    const ReplayedHand& r = replayed[i];
    const HandResult& e = endings[i];
    EXPECT_EQ(r.handNumber, e.handNumber);
    EXPECT_EQ(r.dealer, e.dealer);
    EXPECT_EQ(r.winner, e.reason == kExhaustiveDraw ? -1 : e.winner);
    EXPECT_EQ(r.discarder, e.reason == kExhaustiveDraw || e.reason == kSelfDraw ? -1 : e.reason);
    EXPECT_EQ(r.deltas, e.deltas);
  }
}

// One line of a log changed: the replay refuses exactly that line.
struct Tampering {
  const char* name;
  // Picks the line to change (the first for which it returns true) and changes it.
  std::function<bool(nlohmann::json&, const std::vector<nlohmann::json>&, size_t)> change;
  const char* reason;  // a part of the refusal
};

TEST(HandLog, AChangedLineIsRefusedWithItsNumberAndReason) {
  FlowTable table(5);
  const std::vector<nlohmann::json> lines = LogLines(LogText(PlayedEvents(table, 3)));

  auto type = [](const nlohmann::json& j) { return j["type"].get<std::string>(); };
  const Tampering cases[] = {
      {"a discard of a tile not held",
       [&](nlohmann::json& j, const std::vector<nlohmann::json>& all, size_t i) {
         if (type(j) != "dahai") return false;
         // The table just before this line says what the seat holds.
         ReplayTable before(SharedTables());
         for (size_t k = 0; k < i; ++k) {
           std::string error;
           before.Apply(*EventFromMjai(all[k], error));
         }
         const int seat = j["actor"].get<int>();
         for (TileCode k = 1; k <= kKindCount; ++k) {
           if (TileToName(k).empty() || CopiesInHand(before.state(), seat, k) > 0) continue;
           j["pai"] = TileToName(k);
           return true;
         }
         return false;
       },
       "not in its hand"},
      {"a win whose deltas do not sum to zero",
       [&](nlohmann::json& j, const std::vector<nlohmann::json>&, size_t) {
         if (type(j) != "hora") return false;
         j["deltas"][0] = j["deltas"][0].get<int>() + 1;
         return true;
       },
       "not zero"},
      {"a fifth copy dealt",
       [&](nlohmann::json& j, const std::vector<nlohmann::json>&, size_t) {
         if (type(j) != "start_kyoku") return false;
         for (int s = 0; s < 3; ++s) j["tehais"][s][0] = "1p", j["tehais"][s][1] = "1p";
         return true;
       },
       "fifth copy"},
      {"a pung of a tile that is not the last discard",
       [&](nlohmann::json& j, const std::vector<nlohmann::json>& all, size_t i) {
         if (type(j) != "tsumo" || i == 0 || type(all[i - 1]) != "dahai") return false;
         const int discarder = all[i - 1]["actor"].get<int>();
         j = {{"type", "pon"}, {"actor", (discarder + 2) % 4}, {"target", discarder},
              {"pai", all[i - 1]["pai"] == "9s" ? "8s" : "9s"}, {"consumed", {"9s", "9s"}}};
         return true;
       },
       "not the last discard"},
      {"a win on an incomplete hand",
       [&](nlohmann::json& j, const std::vector<nlohmann::json>& all, size_t i) {
         // The first discard of a hand cannot complete anyone's hand.
         if (type(j) != "tsumo" || i < 3 || type(all[i - 1]) != "dahai" || type(all[i - 2]) != "tsumo" ||
             type(all[i - 3]) != "start_kyoku")
           return false;
         const int discarder = all[i - 1]["actor"].get<int>();
         j = {{"type", "hora"}, {"actor", (discarder + 1) % 4}, {"target", discarder},
              {"pai", all[i - 1]["pai"]}, {"deltas", {0, 0, 0, 0}}};
         return true;
       },
       "incomplete hand"},
  };
  for (const Tampering& tampering : cases) {
    SCOPED_TRACE(tampering.name);
    std::vector<nlohmann::json> changed = lines;
    size_t at = changed.size();
    for (size_t i = 0; i < changed.size() && at == changed.size(); ++i)
      if (tampering.change(changed[i], lines, i)) at = i;
    ASSERT_LT(at, changed.size());
    const ReplayResult result = ReplayLog(Read(LogOf(changed)), SharedTables());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, static_cast<int>(at) + 1);
    EXPECT_NE(result.reason.find(tampering.reason), std::string::npos) << result.reason;
  }
}

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(HandLog, LinesThatAreNotEventsAreRefusedWithTheirNumber) {
  const std::string deal = R"({"type":"start_kyoku","kyoku":1,"oya":0,"tehais":[)";
  const struct {
    std::string log;
    int line;
    const char* reason;
  } cases[] = {
      {"{\"type\":\"start_game\"}\nnot json\n", 2, "not JSON"},
      {"\n{\"type\":\"tsumo\",\"actor\":4,\"pai\":\"5m\"}\n", 2, "outside 0..3"},
      {"{\"type\":\"tsumo\",\"actor\":18446744073709551615,\"pai\":\"5m\"}\n", 1,
       "\"actor\" is 18446744073709551615, outside 0..3"},
      {"{\"type\":\"dahai\",\"actor\":1,\"pai\":\"5z\"}\n", 1, "not a tile"},
      {"{\"type\":\"reach\",\"actor\":1}\n", 1, "unknown event type"},
      {"[1,2]\n", 1, "not a JSON object"},
      // Every exception the JSON library throws is a refused line: a number
      // beyond a double, in the line or in the rules, and a field of the
      // wrong type.
      {"{\"type\":\"start_game\",\"x\":1e400}\n", 1, "a number out of range"},
      {"{\"type\":\"start_game\",\"velmora\":{\"rules\":{\"chow\":1E+999}}}\n", 1, "a number out of range"},
      {"{\"type\":\"start_game\",\"velmora\":{\"rules\":{\"chow\":true,\"discard_win\":true,\"dealer_double\":true,"
       "\"flush\":true,\"all_pungs\":true,\"wild\":5,\"missing\":[]}}}\n",
       1, "no rule set has"},
      {"{\"type\":\"dahai\",\"actor\":1,\"pai\":\"5m\",\"tsumogiri\":\"yes\"}\n", 1, "\"tsumogiri\" is \"yes\", not true/false"},
      {"{\"type\":5}\n", 1, "\"type\" is not a string"},
      // Numbers as written, never wrapped: 2^64-1, 2^32+1; a fraction.
      {"{\"type\":\"tsumo\",\"actor\":18446744073709551615,\"pai\":\"5m\"}\n", 1,
       "\"actor\" is 18446744073709551615, outside 0..3"},
      {"{\"type\":\"hora\",\"actor\":0,\"target\":1,\"pai\":\"5m\",\"deltas\":[4294967297,-4294967297,0,0]}\n", 1,
       "\"deltas\"[0] is 4294967297, outside -2147483648..2147483647"},
      {"{\"type\":\"tsumo\",\"actor\":1.5,\"pai\":\"5m\"}\n", 1, "\"actor\" is 1.5, not a whole number"},
      {deal + "[],[],[],[]]}\n", 1, "hand 0 of \"tehais\" is not 13 tiles"},
      // Nesting: eight levels are read (and refused as no tile), nine are
      // not parsed at all; a bracket inside a string is text.
      {"{\"type\":\"dahai\",\"actor\":0,\"pai\":" + Nested(7) + "}\n", 1, "\"pai\" holds a list, not a tile"},
      {"{\"type\":\"dahai\",\"actor\":0,\"pai\":" + Nested(8) + "}\n", 1, "nested more than 8 deep"},
      {"{\"type\":\"dahai\",\"actor\":0,\"pai\":" + Nested(100000) + "}\n", 1, "nested more than 8 deep"},
      {"{\"type\":\"dahai\",\"actor\":0,\"pai\":\"[[[[[[[[[[\\\"[[\"}\n", 1, "holds \"[[[[[[[[[[\\\"[[\", not a tile"},
      // A line as long as a line may be is read (these are blank); one byte
      // more is refused without reading on.
      {std::string(kMaxLogLineBytes, ' ') + "\n{\"type\":\"reach\"}\n", 2, "unknown event type"},
      {"\n" + std::string(kMaxLogLineBytes + 1, ' ') + "\n{\"type\":\"start_game\"}\n", 2, "longer than 1048576 bytes"},
  };
  for (const auto& c : cases) {
    const std::string shown = c.log.substr(0, 120);
    std::istringstream in(c.log);
    const MjaiLogReadResult read = ReadMjaiLog(in);
    EXPECT_FALSE(read.ok) << shown;
    EXPECT_EQ(read.line, c.line) << shown;
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
  }
}

TEST(HandLog, AnErrorQuotesAShortExcerptOnOneLine) {
  // A long string where a tile belongs, a long unknown type, a long broken
  // token and a long number: each error is one short line.
  const std::string longText(500000, 'x');
  const std::string logs[] = {
      "{\"type\":\"dahai\",\"actor\":0,\"pai\":\"" + longText + "\"}\n",
      "{\"type\":\"" + longText + "\\n\"}\n",
      "{\"type\":\"dahai\",\"pai\":" + longText + "}\n",
      "{\"type\":\"start_game\",\"x\":1" + std::string(400000, '0') + "}\n",
      "{\"type\":\"dahai\",\"actor\":0,\"pai\":\"\\u0000\\n\xe4\xb8\xad" + longText + "\"}\n",
  };
  for (const std::string& log : logs) {
    std::istringstream in(log);
    const MjaiLogReadResult read = ReadMjaiLog(in);
    ASSERT_FALSE(read.ok);
    EXPECT_LE(read.error.size(), 200u) << read.error.substr(0, 300);
    EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
  }
  // Cut before a character, never inside one.
  EXPECT_EQ(QuotedExcerpt("\xe4\xb8\xad\xe4\xb8\xad", 4), "\"\xe4\xb8\xad...\"");
  EXPECT_EQ(QuotedExcerpt("a\nb"), "\"a\\nb\"");
}

// The fuzzer's seeds and what it found: the played logs replay, and every
// input it broke the reader with before (a number beyond a double that
// ended the program, parse errors quoting a token of control characters
// whole) is refused in one short line.
TEST(HandLog, TheFuzzersInputsAreReadOrRefusedInOneShortLine) {
  int found = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VELMORA_LOG_CORPUS)) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    std::ifstream file(entry.path(), std::ios::binary);
    const MjaiLogReadResult read = ReadMjaiLog(file);
    if (name.rfind("found_", 0) != 0) {
      ASSERT_TRUE(read.ok) << read.error;
      EXPECT_TRUE(ReplayLog(read.events, SharedTables()).ok);
      continue;
    }
    ++found;
    EXPECT_FALSE(read.ok);
    EXPECT_LE(read.error.size(), 200u) << read.error;
    EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
  }
  EXPECT_GE(found, 4);
}

// Gives `text`, then fails as a disk does (a file stream's buffer throws).
class FailingBuffer : public std::streambuf {
 public:
  explicit FailingBuffer(std::string text) : text_(std::move(text)) {}

 protected:
  int_type underflow() override {
    if (given_) throw std::ios_base::failure("input/output error");
    given_ = true;
    setg(text_.data(), text_.data(), text_.data() + text_.size());
    return traits_type::to_int_type(text_[0]);
  }

 private:
  std::string text_;
  bool given_ = false;
};

TEST(HandLog, AReadErrorIsNotTheEndOfTheLog) {
  FailingBuffer buffer("{\"type\":\"start_game\"}\n{\"type\":\"tsu");
  std::istream in(&buffer);
  MjaiLogReader reader(in);
  LoggedEvent event;
  ASSERT_TRUE(reader.Next(event));
  EXPECT_EQ(event.event.kind, GameEventKind::StartMatch);
  EXPECT_FALSE(reader.Next(event));
  EXPECT_TRUE(reader.failed());
  EXPECT_TRUE(reader.readError());
  EXPECT_EQ(reader.events(), 1);
  EXPECT_EQ(reader.line(), 2);

  std::istringstream whole("{\"type\":\"start_game\"}\n\n");
  MjaiLogReader complete(whole);
  EXPECT_TRUE(complete.Next(event));
  EXPECT_FALSE(complete.Next(event));
  EXPECT_FALSE(complete.failed());
}

}  // namespace
}  // namespace velmora::records
