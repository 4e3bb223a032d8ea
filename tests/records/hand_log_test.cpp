// Hand logs: the event stream of played hands written as mjai lines, read
// back, and replayed with the game's rules to exactly the table the game
// left; a log changed in one place is refused at that line.
#include <gtest/gtest.h>

#include <sstream>

#include "game/hand_outcome.h"
#include "records/hand_replay.h"
#include "records/mjai_log.h"
#include "tests/game/flow_table.h"

namespace velmora::records {
namespace {

using velmora::testing::FlowTable;
using velmora::testing::SharedTables;

TEST(MjaiTiles, EveryKindRoundTripsAndNothingElseIsATile) {
  int kinds = 0;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    if (!IsSuited(k) && k != kRedDragon && k != kGreenDragon && k != kWhiteDragon && k < kEastWind) continue;
    ++kinds;
    EXPECT_EQ(TileFromMjai(MjaiTile(k)), k) << k;
  }
  EXPECT_EQ(kinds, 34);
  EXPECT_EQ(MjaiTile(1), "1p");
  EXPECT_EQ(MjaiTile(19), "9s");
  EXPECT_EQ(MjaiTile(25), "5m");
  EXPECT_EQ(MjaiTile(kRedDragon), "C");
  EXPECT_EQ(MjaiTile(kGreenDragon), "F");
  EXPECT_EQ(MjaiTile(kWhiteDragon), "P");
  EXPECT_EQ(MjaiTile(kEastWind), "E");
  for (const char* bad : {"", "0m", "5z", "10m", "5M", "e", "5mm"}) EXPECT_EQ(TileFromMjai(bad), kNoTile) << bad;
}

TEST(MjaiEvents, WriteTheMjaiNamesAndOurFieldsUnderOneKey) {
  GameEvent discard = SeatTileEvent(GameEventKind::Discard, 2, 25);
  discard.fromDraw = true;
  EXPECT_EQ(EventToMjai(discard).dump(), R"({"actor":2,"pai":"5m","tsumogiri":true,"type":"dahai"})");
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

// Plays `hands` whole hands with the engine in seat 0 too, collecting the
// stream; kongs, claims, wins and draws all turn up over a few hands.
std::vector<GameEvent> PlayedEvents(FlowTable& table, int hands) {
  std::vector<GameEvent> events;
  table.flow.events.Subscribe([&events](const GameEvent& event) { events.push_back(event); });
  EngineUserPlayer player;
  for (int i = 0; i < hands; ++i) PlayHand(table.flow, player);
  return events;
}

std::string LogText(const std::vector<GameEvent>& events) {
  std::ostringstream out;
  MjaiLogWriter writer(out);
  for (const GameEvent& event : events) writer.Write(event);
  return out.str();
}

std::vector<LoggedEvent> Read(const std::string& text) {
  std::istringstream in(text);
  MjaiLogReadResult read = ReadMjaiLog(in);
  EXPECT_TRUE(read.ok) << "line " << read.line << ": " << read.error;
  return read.events;
}

TEST(HandLog, PlayedHandsReplayToTheTableTheGameLeft) {
  FlowTable table(11);
  std::vector<GameEvent> events;
  std::vector<HandEnding> endings;
  std::vector<GameState> tablesAtEnd;
  table.flow.events.Subscribe([&](const GameEvent& event) {
    events.push_back(event);
    if (event.kind == GameEventKind::EndHand) tablesAtEnd.push_back(table.state);
  });
  EngineUserPlayer player;
  for (int i = 0; i < 8; ++i) endings.push_back(PlayHand(table.flow, player));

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
      EXPECT_EQ(replay.state().seats[seat].DiscardWeights, game.seats[seat].DiscardWeights);
    }
    ++hand;
  }
  ASSERT_EQ(replayed.size(), endings.size());
  EXPECT_EQ(ReplayLog(logged, SharedTables()).hands.size(), endings.size());
  for (size_t i = 0; i < endings.size(); ++i) {
    const ReplayedHand& r = replayed[i];
    const HandEnding& e = endings[i];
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
  const std::string text = LogText(PlayedEvents(table, 3));
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));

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
           if (MjaiTile(k).empty() || CopiesInHand(before.state(), seat, k) > 0) continue;
           j["pai"] = MjaiTile(k);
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
    std::string log;
    for (const nlohmann::json& j : changed) log += j.dump() + "\n";
    const ReplayResult result = ReplayLog(Read(log), SharedTables());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, static_cast<int>(at) + 1);
    EXPECT_NE(result.reason.find(tampering.reason), std::string::npos) << result.reason;
  }
}

TEST(HandLog, LinesThatAreNotEventsAreRefusedWithTheirNumber) {
  const struct {
    const char* log;
    int line;
    const char* reason;
  } cases[] = {
      {"{\"type\":\"start_game\"}\nnot json\n", 2, "not JSON"},
      {"\n{\"type\":\"tsumo\",\"actor\":4,\"pai\":\"5m\"}\n", 2, "outside 0..3"},
      {"{\"type\":\"dahai\",\"actor\":1,\"pai\":\"5z\"}\n", 1, "not a tile"},
      {"{\"type\":\"reach\",\"actor\":1}\n", 1, "unknown event type"},
      {"[1,2]\n", 1, "not a JSON object"},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.log);
    const MjaiLogReadResult read = ReadMjaiLog(in);
    EXPECT_FALSE(read.ok) << c.log;
    EXPECT_EQ(read.line, c.line) << c.log;
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
  }
}

}  // namespace
}  // namespace velmora::records
