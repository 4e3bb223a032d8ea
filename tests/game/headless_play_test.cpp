// Whole hands and matches played without a window: the match moves on hand
// by hand, every tile stays accounted for, the statistics file follows, and
// a game replays from its seed whatever the thread count.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "game/hand_outcome.h"
#include "game/placement.h"
#include "game/statistics_file.h"
#include "game/turn_loop.h"
#include "game/user_commands.h"
#include "game/wall_dealing.h"
#include "tests/game/flow_table.h"
#include "tests/game/temp_folder.h"

namespace velmora {
namespace {

using testing::FlowTable;
using testing::ScriptedUser;
using testing::TempFolder;

// Whole hands take a few dozen decisions each; fewer samples keep them quick.
constexpr int kHandSamples = 30;

// A cheap user: takes every win, never claims, throws the drawn tile (or,
// after a claim, the rightmost one).
ScriptedUser QuickUser() {
  return ScriptedUser([](FlowContext& flow) {
    const GameState& state = flow.state;
    switch (state.promptState) {
      case PromptState::DiscardPrompt:
        for (int slot = 13; slot >= 0; --slot)
          if (state.seats[0].hand[slot] != kNoTile) return ClickHandTile(flow, slot);
        return false;
      default:
        return (flow.offeredButtons & kWinButton) ? ClaimWin(flow) : PassClaim(flow);
    }
  });
}

// Every tile of the wall is somewhere: still in the wall, in a hand, in a
// meld or on a discard row, and no kind more often than the wall held it.
void ExpectEveryTileAccountedFor(const GameState& state) {
  TileCounts seen{};
  for (int i = state.wallPos; i < state.wallCount; ++i) ++seen[state.wallTiles[i]];
  for (const SeatRecord& seat : state.seats) {
    for (TileCode tile : seat.hand) ++seen[tile];
    for (const MeldRecord& meld : seat.melds)
      for (TileCode tile : meld) ++seen[tile];
    for (int i = 0; i < seat.discardCount; ++i) ++seen[seat.discards[i]];
  }
  const TileCounts wall = WallKindCounts(state.rules);
  for (TileCode k = 1; k <= kKindCount; ++k) EXPECT_EQ(seen[k], wall[k]) << "kind " << k;
}

TEST(HeadlessPlay, AMatchRotatesTheDealerSettlesAndFillsOneRecord) {
  TempFolder folder;
  const std::string file = folder.File("train.ini");
  FlowTable table(3, nullptr, file, kHandSamples);
  ScriptedUser user = QuickUser();
  SeatScores totals{};
  for (int hand = 1; hand <= 8; ++hand) {
    const HandResult ending = table.Play(user);
    SCOPED_TRACE(hand);
    EXPECT_EQ(ending.handNumber, hand);
    EXPECT_EQ(ending.dealer, (hand - 1) % 4);
    EXPECT_EQ(std::accumulate(ending.deltas.begin(), ending.deltas.end(), 0), 0);
    EXPECT_TRUE(table.flow.lastHand->written) << table.flow.lastHand->message;
    ExpectEveryTileAccountedFor(table.state);
    for (int seat = 0; seat < kSeatCount; ++seat) totals[seat] += ending.deltas[seat];
    EXPECT_EQ(table.state.matchTotals, totals);
    EXPECT_EQ(ending.totals, totals);
    EXPECT_EQ(std::filesystem::file_size(file), hand == 8 ? 148u : 4u + 16u * hand);
    EXPECT_EQ(table.Called("SetRuleControlsEnabled(true)"), hand == 8);
    EXPECT_EQ(table.state.promptState, PromptState::NoPrompt);
  }
  EXPECT_EQ(table.state.statistics.handsPlayed, 8);
  EXPECT_EQ(table.state.statistics.averagePlacement, PlacementValues(totals)[0]);

  // What the file says on the next start-up is what the match was.
  GameState restarted;
  LoadStatisticsAtStartup(restarted, file);
  EXPECT_EQ(restarted.statistics, table.state.statistics);
  EXPECT_EQ(restarted.handNumber, 8);

  // The ninth Start begins a new match.
  const HandResult ninth = table.Play(user);
  EXPECT_EQ(ninth.handNumber, 1);
  EXPECT_EQ(ninth.dealer, 0);
  EXPECT_EQ(table.state.matchTotals, ninth.deltas);
  EXPECT_EQ(std::filesystem::file_size(file), 148u + 20u);
}

TEST(HeadlessPlay, ARestartInTheMiddleOfAMatchContinuesItsRecord) {
  TempFolder folder;
  const std::string file = folder.File("train.ini");
  SeatScores totals{};
  {
    FlowTable first(5, nullptr, file, kHandSamples);
    ScriptedUser user = QuickUser();
    for (int hand = 0; hand < 3; ++hand) PlayHand(first.flow, user);
    totals = first.state.matchTotals;
  }
  FlowTable table(6, nullptr, file, kHandSamples);
  LoadStatisticsAtStartup(table.state, file);
  EXPECT_EQ(table.state.handNumber, 3);
  EXPECT_EQ(table.state.dealer, 2);
  EXPECT_EQ(table.state.matchTotals, totals);
  EXPECT_EQ(table.state.statistics.handsPlayed, 3);

  ScriptedUser user = QuickUser();
  const HandResult fourth = table.Play(user);
  EXPECT_EQ(fourth.handNumber, 4);
  EXPECT_EQ(fourth.dealer, 3);
  EXPECT_TRUE(table.flow.lastHand->written) << table.flow.lastHand->message;
  EXPECT_EQ(std::filesystem::file_size(file), 4u + 16u * 4);
  for (int seat = 0; seat < kSeatCount; ++seat) totals[seat] += fourth.deltas[seat];
  EXPECT_EQ(table.state.matchTotals, totals);
}

TEST(HeadlessPlay, AHandThatCannotBeRecordedIsReportedOnceAndPlayGoesOn) {
  TempFolder folder;
  FlowTable table(9, nullptr, folder.File("missing-folder/train.ini"), kHandSamples);
  int reports = 0;
  table.flow.onHandEnd = [&](const HandRecordingResult& recording) {
    ++reports;
    EXPECT_FALSE(recording.written);
    EXPECT_NE(recording.message, "");
  };
  ScriptedUser user = QuickUser();
  PlayHand(table.flow, user);
  PlayHand(table.flow, user);
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(table.state.statistics.handsPlayed, 2);
  EXPECT_EQ(table.state.handNumber, 2);
}

// Everything a hand leaves on the table, for comparing two plays.
struct TableSnapshot {
  HandResult ending;
  std::array<std::vector<TileCode>, kSeatCount> rows;
  std::array<MeldRecords, kSeatCount> melds;
  int wallPos;
};

std::vector<TableSnapshot> PlayWithEngineUser(uint64_t seed, WorkerPool* workers, int hands) {
  FlowTable table(seed, workers, "", kHandSamples);
  SeatedUserPlayer user;
  std::vector<TableSnapshot> snapshots;
  for (int hand = 0; hand < hands; ++hand) {
    TableSnapshot snapshot;
    snapshot.ending = table.Play(user);
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const SeatRecord& record = table.state.seats[seat];
      snapshot.rows[seat].assign(record.discards.begin(), record.discards.begin() + record.discardCount);
      snapshot.melds[seat] = record.melds;
    }
    snapshot.wallPos = table.state.wallPos;
    ExpectEveryTileAccountedFor(table.state);
    snapshots.push_back(snapshot);
  }
  EXPECT_GT(table.flow.decisionTally.decisions, 0);
  return snapshots;
}

TEST(HeadlessPlay, TheEngineInSeatZeroReplaysFromTheSeedOnAnyNumberOfThreads) {
  const std::vector<TableSnapshot> alone = PlayWithEngineUser(21, nullptr, 2);
  WorkerPool three(3);
  const std::vector<TableSnapshot> threaded = PlayWithEngineUser(21, &three, 2);
  ASSERT_EQ(alone.size(), threaded.size());
  for (size_t i = 0; i < alone.size(); ++i) {
    EXPECT_EQ(alone[i].ending.winner, threaded[i].ending.winner);
    EXPECT_EQ(alone[i].ending.reason, threaded[i].ending.reason);
    EXPECT_EQ(alone[i].ending.deltas, threaded[i].ending.deltas);
    EXPECT_EQ(alone[i].rows, threaded[i].rows);
    EXPECT_EQ(alone[i].melds, threaded[i].melds);
    EXPECT_EQ(alone[i].wallPos, threaded[i].wallPos);
  }
}

}  // namespace
}  // namespace velmora
