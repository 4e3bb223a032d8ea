// The review's risk of each discard: the danger model's figure from the
// seat's own view just before the throw, whether it dealt in, and the mark
// of a deal-in on a tile rated dangerous; the speed figures stay as they are.
#include <gtest/gtest.h>

#include <sstream>

#include "game/seat_view.h"
#include "players/danger_level.h"
#include "players/danger_model.h"
#include "records/hand_log_store.h"
#include "records/hand_review.h"
#include "tests/records/played_log.h"

namespace velmora::records {
namespace {

using velmora::testing::FlowTable;
using velmora::testing::SharedTables;

TEST(DangerLevel, DangerousFromFivePerCentCautionFromOne) {
  const struct {
    double probability;
    DangerLevel level;
  } cases[] = {{0, DangerLevel::Safe},          {0.0099, DangerLevel::Safe},      {0.01, DangerLevel::Caution},
               {0.0499, DangerLevel::Caution}, {0.05, DangerLevel::Dangerous}, {0.4, DangerLevel::Dangerous}};
  for (const auto& c : cases) EXPECT_EQ(DangerLevelOf(c.probability), c.level) << c.probability;
}

TEST(ReviewRisk, EachDiscardHasTheRiskOfTheSeatsViewAndItsDealIn) {
  // Self-played hands, the engine in every seat, each seat reviewed; deal-ins
  // happen within them (checked below, so a change of seed cannot quietly
  // lose the case).
  FlowTable table(3);
  const std::string text = velmora::testing::LogText(velmora::testing::PlayedEvents(table, 8));
  std::istringstream in(text);
  const MjaiLogReadResult read = ReadMjaiLog(in);
  ASSERT_TRUE(read.ok) << read.error;

  constexpr int kSamples = 16;
  WorkerBlocks blocks(kSamples);
  DiscardEvaluator evaluator(SharedTables(), blocks, nullptr);
  int discards = 0, dealIns = 0;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    ReviewOptions options;
    options.seat = seat;
    options.samplesPerWorker = kSamples;
    const ReviewResult review = ReviewLog(read.events, SharedTables(), evaluator, options);
    ASSERT_TRUE(review.ok) << review.line << ": " << review.reason;

    // The seat's view, replayed here from the same events.
    std::vector<SeatView> before;  // before[i]: the view before event i
    SeatView view(seat);
    for (const LoggedEvent& logged : read.events) {
      before.push_back(view);
      view.Apply(logged.event);
    }
    for (const ReviewedDecision& d : review.decisions) {
      const nlohmann::ordered_json json = ReviewedDecisionJson(d);
      if (d.kind != ReviewedKind::Discard) {
        EXPECT_EQ(d.risk, -1);
        EXPECT_FALSE(d.dealtIn);
        EXPECT_FALSE(json.contains("risk"));
        continue;
      }
      ++discards;
      const GameEvent& thrown = read.events[d.eventIndex].event;
      ASSERT_EQ(thrown.kind, GameEventKind::Discard);
      EXPECT_EQ(d.risk, Danger(before[d.eventIndex], thrown.tile).probability) << d.line;
      const bool next = d.eventIndex + 1 < static_cast<int>(read.events.size());
      const GameEvent* after = next ? &read.events[d.eventIndex + 1].event : nullptr;
      const bool dealtIn = after && after->kind == GameEventKind::Win && after->target == seat && after->seat != seat;
      EXPECT_EQ(d.dealtIn, dealtIn) << d.line;
      EXPECT_EQ(d.dangerousDealIn, dealtIn && d.risk >= kDangerousRisk) << d.line;
      dealIns += dealtIn;
      EXPECT_EQ(json["risk"], d.risk);
      EXPECT_EQ(json["dealt_in"], d.dealtIn);
      EXPECT_EQ(json.contains("dangerous_deal_in"), d.dangerousDealIn);
    }
  }
  EXPECT_GT(discards, 160);
  EXPECT_GE(dealIns, 1);
}

}  // namespace
}  // namespace velmora::records
