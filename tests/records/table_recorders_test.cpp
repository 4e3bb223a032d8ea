// One call wires the hand log, the record database and the statistics file
// to a table: each keeps every hand, a database that refuses a hand loses
// that hand alone, and a database opened late keeps the hands from then on.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "records/hand_log_store.h"
#include "records/record_store.h"
#include "records/table_recorders.h"
#include "tests/records/played_log.h"
#include "tests/temp_folder.h"

namespace velmora::records {
namespace {

using velmora::testing::FlowTable;
using velmora::testing::LogText;

class TableRecordersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    opening_ = RecordStore::Open(temp_.path() / "velmora.db");
    ASSERT_TRUE(opening_.store) << opening_.message;
  }
  int64_t Count(const char* table) {
    Statement count = opening_.store->Prepare(std::string("SELECT COUNT(*) FROM ") + table);
    count.Step();
    return count.Int(0);
  }

  velmora::testing::TempFolder temp_;
  StoreOpening opening_;
};

TEST_F(TableRecordersTest, TheLogTheStoreAndTheStatisticsFileEachKeepEveryHand) {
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
  EngineUserPlayer player;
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

TEST_F(TableRecordersTest, AStoreOpenedLateKeepsTheHandsFromThenOnLinkedToTheFile) {
  const std::string statistics = temp_.File("train.ini");
  FlowTable table(5);
  TableRecorders recorders = WireRecorders(table.flow, {.statisticsPath = statistics});
  EngineUserPlayer player;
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

TEST_F(TableRecordersTest, WithoutAHandlerARefusedHandStopsThePlay) {
  FlowTable table(13);
  HandLogStore store(*opening_.store);
  const TableRecorders recorders = WireRecorders(table.flow, {.store = &store});
  opening_.store->Execute("CREATE TRIGGER no_more BEFORE INSERT ON game_event BEGIN SELECT RAISE(ABORT, 'full'); END");
  EngineUserPlayer player;
  EXPECT_THROW(PlayHand(table.flow, player), StoreError);
  EXPECT_EQ(Count("game_hand"), 0);
}

}  // namespace
}  // namespace velmora::records
