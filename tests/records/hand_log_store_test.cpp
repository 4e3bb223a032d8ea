// Hands kept in the record database: each stored whole at its end, listed
// with its result, exported as a log that replays; a hand whose write fails
// leaves the earlier hands as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "game/hand_outcome.h"
#include "records/hand_log_store.h"
#include "records/hand_replay.h"
#include "records/record_store.h"
#include "tests/game/flow_table.h"
#include "tests/temp_folder.h"

namespace velmora::records {
namespace {

using velmora::testing::FlowTable;
using velmora::testing::SharedTables;

class HandLogStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    opening_ = RecordStore::Open(folder_ / "velmora.db");
    ASSERT_TRUE(opening_.store) << opening_.message;
  }
  void TearDown() override {
    opening_.store.reset();
  }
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
  EngineUserPlayer player;
  std::vector<HandEnding> endings;
  for (int i = 0; i < 3; ++i) endings.push_back(PlayHand(table.flow, player));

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
  EngineUserPlayer player;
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

}  // namespace
}  // namespace velmora::records
