// Hands kept in the record database: each stored whole at its end, listed
// with its result, exported as a log that replays; a hand whose write fails
// leaves the earlier hands as they were; the log, the store and the
// statistics file wired to a table in one call.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "game/hand_outcome.h"
#include "game/statistics_file.h"
#include "records/hand_log_store.h"
#include "records/hand_replay.h"
#include "records/record_store.h"
#include "records/table_recorders.h"
#include "tests/game/flow_table.h"
#include "tests/records/played_log.h"
#include "tests/temp_folder.h"

namespace velmora::records {
namespace {

using velmora::testing::FlowTable;
using velmora::testing::SharedTables;
using velmora::testing::LogText;

class HandLogStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    opening_ = RecordStore::Open(folder_ / "velmora.db");
    ASSERT_TRUE(opening_.store) << opening_.message;
  }
  void TearDown() override {
    opening_.store.reset();
  }
  HandLogStore store() { return HandLogStore(*opening_.store); }
  int64_t Count(const char* table) {
    Statement count = opening_.store->Prepare(std::string("SELECT COUNT(*) FROM ") + table);
    count.Step();
    return count.Int(0);
  }

  velmora::testing::TempFolder temp_;
  const std::filesystem::path folder_ = temp_.path();
  StoreOpening opening_;
};

TEST_F(HandLogStoreTest, EveryHandIsStoredListedAndExportedAsALogThatReplays) {
  FlowTable table(13);
  HandLogStore store(*opening_.store);
  table.flow.events.Subscribe([&store](const GameEvent& event) { store.Record(event); });
  SeatedUserPlayer player;
  std::vector<HandResult> endings;
  for (int i = 0; i < 3; ++i) endings.push_back(table.Play(player));

  const std::vector<StoredMatch> matches = store.Matches();
  ASSERT_EQ(matches.size(), 1u);
  EXPECT_FALSE(matches[0].finished);
  EXPECT_EQ(matches[0].totals, table.state.matchTotals);
  ASSERT_EQ(matches[0].hands.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(matches[0].hands[i].handNumber, i + 1);
    EXPECT_EQ(matches[0].hands[i].deltas, endings[i].deltas);
  }

  for (int hand : {0, 2}) {
    SCOPED_TRACE(hand);
    const auto lines = store.ExportLog(matches[0].id, hand);
    ASSERT_TRUE(lines);
    std::string text;
    for (const std::string& line : *lines) text += line + "\n";
    std::istringstream in(text);
    const MjaiLogReadResult read = ReadMjaiLog(in);
    ASSERT_TRUE(read.ok) << read.error;
    const ReplayResult replay = ReplayLog(read.events, SharedTables());
    ASSERT_TRUE(replay.ok) << "line " << replay.line << ": " << replay.reason;
    ASSERT_EQ(replay.hands.size(), hand == 0 ? 3u : 1u);
    EXPECT_EQ(replay.hands.back().deltas, endings[hand == 0 ? 2 : 1].deltas);
  }
  EXPECT_FALSE(store.ExportLog(matches[0].id, 5));
  EXPECT_FALSE(store.ExportLog(matches[0].id + 1, 0));
}

TEST_F(HandLogStoreTest, AHandThatCannotBeWrittenLeavesTheEarlierHandsWhole) {
  FlowTable table(13);
  HandLogStore store(*opening_.store);
  std::string failure;
  table.flow.events.Subscribe([&](const GameEvent& event) {
    try {
      store.Record(event);
    } catch (const StoreError& error) {
      failure = error.what();
    }
  });
  SeatedUserPlayer player;
  PlayHand(table.flow, player);
  PlayHand(table.flow, player);
  const int64_t events = Count("game_event");
  // The third hand's events cannot go in: its hand row must not stay either.
  opening_.store->Execute("CREATE TRIGGER no_more BEFORE INSERT ON game_event BEGIN SELECT RAISE(ABORT, 'full'); END");
  PlayHand(table.flow, player);
  EXPECT_NE(failure.find("full"), std::string::npos) << failure;
  EXPECT_EQ(Count("game_hand"), 2);
  EXPECT_EQ(Count("game_event"), events);
  opening_.store->Execute("DROP TRIGGER no_more");
  // The next hand is stored again, in the same match.
  PlayHand(table.flow, player);
  EXPECT_EQ(Count("game_hand"), 3);
  EXPECT_EQ(Count("game_match"), 1);
}

// Each statistics file continues the match row its own hands went to: not
// the newest unfinished match of the same rules, and not its original's
// when it is a copy.
TEST_F(HandLogStoreTest, AContinuedMatchGoesOnInTheRowOfItsOwnFile) {
  const std::string original = (folder_ / "train.ini").string();
  const std::string copy = (folder_ / "copy.ini").string();
  // Plays `hands` hands continuing `file` (when given) and returns the
  // match rows they went to.
  auto play = [&](const std::string& file, uint64_t seed, int hands) {
    FlowTable table(seed, nullptr, file);
    if (!file.empty()) LoadStatisticsAtStartup(table.state, file);
    for (SeatRecord& seat : table.state.seats) seat.level.samplesPerWorker = velmora::testing::kTestSamples;
    HandLogStore store(*opening_.store);
    store.FollowStatisticsFile(file);
    table.flow.events.Subscribe([&store](const GameEvent& event) { store.Record(event); });
    SeatedUserPlayer player;
    std::vector<int64_t> rows;
    for (int i = 0; i < hands; ++i) {
      PlayHand(table.flow, player);
      rows.push_back(store.currentMatchId());
    }
    return rows;
  };
  EXPECT_EQ(play(original, 1, 2), (std::vector<int64_t>{1, 1}));
  std::filesystem::copy_file(original, copy);
  EXPECT_EQ(play("", 2, 2), (std::vector<int64_t>{2, 2}));  // no file: a match of its own
  EXPECT_EQ(play(copy, 3, 1), (std::vector<int64_t>{3}));
  EXPECT_EQ(play(original, 4, 2), (std::vector<int64_t>{1, 1}));
  EXPECT_EQ(play(copy, 5, 1), (std::vector<int64_t>{3}));
  const std::vector<StoredMatch> matches = store().Matches();
  ASSERT_EQ(matches.size(), 3u);
  std::vector<int> numbers;
  for (const StoredHand& hand : matches[0].hands) numbers.push_back(hand.handNumber);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(matches[2].hands.size(), 2u);
  EXPECT_EQ(matches[2].hands[0].handNumber, 3);
}

TEST_F(HandLogStoreTest, TheListIsNewestFirstAPageAtATime) {
  for (int i = 1; i <= 5; ++i)
    opening_.store->Execute("INSERT INTO game_match (started_at, rules) VALUES ('2026', "
                            "'{\"chow\":true,\"discard_win\":true,\"dealer_double\":true,\"flush\":false,"
                            "\"all_pungs\":false,\"wild\":\"none\",\"missing\":\"none\"}')");
  HandLogStore store(*opening_.store);
  struct Case {
    int64_t limit, offset;
    std::vector<int64_t> ids;
  };
  for (const Case& c : {Case{2, 0, {5, 4}}, Case{2, 2, {3, 2}}, Case{2, 4, {1}}, Case{2, 6, {}}, Case{-1, 0, {5, 4, 3, 2, 1}}}) {
    SCOPED_TRACE(c.offset);
    const MatchPage page = store.ListMatches(c.limit, c.offset);
    EXPECT_EQ(page.total, 5);
    std::vector<int64_t> ids;
    for (const StoredMatch& match : page.matches) ids.push_back(match.id);
    EXPECT_EQ(ids, c.ids);
  }
}

// A value no program of ours writes, in any column a reader uses: the row
// is named as damaged and skipped by the list, and an export of its match
// refuses instead of printing it.
TEST_F(HandLogStoreTest, ADamagedRowIsReportedAndSkippedNeverUsed) {
  struct Case {
    const char* change;
    const char* table;  // the row reported
    const char* fault;
  };
  const std::string deep = std::string(40, '[') + std::string(40, ']');
  const std::string deepRules = "UPDATE game_match SET rules = '" + deep + "'";
  const Case cases[] = {
      {"UPDATE game_match SET rules = '{not json'", "game_match", "rules is not JSON"},
      {"UPDATE game_match SET rules = '{\"chow\":1}'", "game_match", "rules are not a rule set"},
      {"UPDATE game_match SET rules = '{\"chow\":true,\"discard_win\":true,\"dealer_double\":true,\"flush\":false,"
       "\"all_pungs\":false,\"wild\":7,\"missing\":\"none\"}'",
       "game_match", "rules are not a rule set"},
      {deepRules.c_str(), "game_match", "rules nests too deeply"},
      {"UPDATE game_match SET totals = '[1,2,3]'", "game_match", "totals is not a list of four figures"},
      {"UPDATE game_match SET totals = '[1e400,0,0,0]'", "game_match", "totals is not JSON"},
      {"UPDATE game_match SET totals = '[4294967297,0,0,0]'", "game_match", "totals holds a figure out of range"},
      {"UPDATE game_match SET finished = 7", "game_match", "finished is 7, not 0 to 1"},
      {"UPDATE game_hand SET hand_number = 99999 WHERE hand_number = 2", "game_hand", "hand_number is 99999"},
      {"UPDATE game_hand SET dealer = 'East' WHERE hand_number = 2", "game_hand", "dealer is not an integer"},
      {"UPDATE game_hand SET winner = -5 WHERE hand_number = 2", "game_hand", "winner is -5"},
      {"UPDATE game_hand SET winner = NULL, discarder = 1 WHERE hand_number = 2", "game_hand", "discarder without"},
      {"UPDATE game_hand SET deltas = '[1,0,0,0]' WHERE hand_number = 2", "game_hand", "deltas do not sum to zero"},
      {"UPDATE game_hand SET deltas = '{not json' WHERE hand_number = 2", "game_hand", "deltas is not JSON"},
  };
  FlowTable table(13);
  HandLogStore store(*opening_.store);
  table.flow.events.Subscribe([&store](const GameEvent& event) { store.Record(event); });
  SeatedUserPlayer player;
  PlayHand(table.flow, player);
  PlayHand(table.flow, player);
  // CHECK constraints guard our own writes; a damaged file need not obey them.
  opening_.store->Execute("PRAGMA ignore_check_constraints = ON; SAVEPOINT sound");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    opening_.store->Execute(c.change);
    const MatchPage page = store.ListMatches(20);
    ASSERT_EQ(page.damaged.size(), 1u);
    EXPECT_EQ(page.damaged[0].table, c.table);
    const std::string line = page.damaged[0].Describe();
    EXPECT_NE(line.find(std::string(c.table) + " row "), std::string::npos) << line;
    EXPECT_NE(line.find(c.fault), std::string::npos) << line;
    EXPECT_NE(line.find("; skipped"), std::string::npos) << line;
    // A damaged match is left out whole; a damaged hand leaves its match
    // with the sound one.
    ASSERT_EQ(page.matches.size(), std::string(c.table) == "game_match" ? 0u : 1u);
    if (!page.matches.empty()) {
      EXPECT_EQ(page.matches[0].hands.size(), 1u);
    }
    try {
      store.ExportLog(1, 0);
      ADD_FAILURE() << "a damaged match was exported";
    } catch (const StoreError& error) {
      EXPECT_TRUE(IsDamage(error));
      EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
    }
    opening_.store->Execute("ROLLBACK TO sound");
  }
  opening_.store->Execute("RELEASE sound");
  // An event line that is not JSON stops the export and the hand's log.
  opening_.store->Execute("UPDATE game_event SET line = '{\"type\":' WHERE seq = 3");
  EXPECT_THROW(store.ExportLog(1, 0), StoreError);
  EXPECT_THROW(store.HandLog(1), StoreError);
  EXPECT_EQ(store.ListMatches(20).damaged.size(), 0u);  // the list reads no events
}

// One call wires the hand log, the record database and the statistics file
// to a table (table_recorders.h): each keeps every hand, a database that
// refuses a hand loses that hand alone, and one opened late keeps the hands
// from then on.
TEST_F(HandLogStoreTest, WiredInOneCallTheLogTheStoreAndTheStatisticsFileEachKeepEveryHand) {
  FlowTable table(13);
  const std::string statistics = temp_.File("train.ini");
  std::ostringstream log;
  HandLogStore store(*opening_.store);
  std::vector<std::string> refusals;
  const TableRecorders recorders =
      WireRecorders(table.flow, {.log = &log,
                                 .store = &store,
                                 .statisticsPath = statistics,
                                 .onStoreError = [&](const StoreError& error) { refusals.push_back(error.what()); }});
  std::vector<GameEvent> events;
  table.flow.events.Subscribe([&events](const GameEvent& event) { events.push_back(event); });
  SeatedUserPlayer player;
  PlayHand(table.flow, player);
  PlayHand(table.flow, player);
  // The database refuses the third hand: it is lost to the database alone.
  opening_.store->Execute("CREATE TRIGGER no_more BEFORE INSERT ON game_event BEGIN SELECT RAISE(ABORT, 'full'); END");
  PlayHand(table.flow, player);

  EXPECT_EQ(log.str(), LogText(events));
  EXPECT_EQ(std::filesystem::file_size(statistics), 4u + 16u * 3);
  EXPECT_TRUE(table.flow.lastHand->written) << table.flow.lastHand->message;
  EXPECT_EQ(Count("game_hand"), 2);
  ASSERT_EQ(refusals.size(), 1u);
  EXPECT_NE(refusals[0].find("full"), std::string::npos) << refusals[0];
}

TEST_F(HandLogStoreTest, WiredLateAStoreKeepsTheHandsFromThenOnLinkedToTheFile) {
  const std::string statistics = temp_.File("train.ini");
  FlowTable table(5);
  TableRecorders recorders = WireRecorders(table.flow, {.statisticsPath = statistics});
  SeatedUserPlayer player;
  PlayHand(table.flow, player);
  HandLogStore store(*opening_.store);
  recorders.AttachStore(store);
  PlayHand(table.flow, player);
  PlayHand(table.flow, player);

  const std::vector<StoredMatch> matches = store.Matches();
  ASSERT_EQ(matches.size(), 1u);
  ASSERT_EQ(matches[0].hands.size(), 2u);
  EXPECT_EQ(matches[0].hands[0].handNumber, 2);
  // The match row is the file's: the next run continuing the file finds it.
  EXPECT_EQ(Count("statistics_link"), 1);
  EXPECT_EQ(std::filesystem::file_size(statistics), 4u + 16u * 3);
}

TEST_F(HandLogStoreTest, WiredWithoutAHandlerARefusedHandStopsThePlay) {
  FlowTable table(13);
  HandLogStore store(*opening_.store);
  const TableRecorders recorders = WireRecorders(table.flow, {.store = &store});
  opening_.store->Execute("CREATE TRIGGER no_more BEFORE INSERT ON game_event BEGIN SELECT RAISE(ABORT, 'full'); END");
  SeatedUserPlayer player;
  EXPECT_THROW(PlayHand(table.flow, player), StoreError);
  EXPECT_EQ(Count("game_hand"), 0);
}

}  // namespace
}  // namespace velmora::records
