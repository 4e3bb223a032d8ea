#include <gtest/gtest.h>

#include <climits>

#include <string>

#include "game/rank_title.h"
#include "game/statistics_summary.h"

namespace velmora {
namespace {

std::string Text(std::u8string_view text) { return std::string(text.begin(), text.end()); }

TEST(RankTitle, TitlesFollowPlacementAndWinRate) {
  struct Case {
    PlayerStatistics stats;  // averagePlacement, handsWon, handsPlayed
    int32_t rankIndex;
    const char* label;
  };
  const Case cases[] = {
      {{0, 0, 0}, 0, "未定品级"},               // nothing played yet
      {{0, 0, 1}, 5, "超品"},                   // first hand lost: +500 alone
      {{0, 2, 8}, 0, "未定品级"},               // 25 %: neutral
      {{2000, 2, 8}, 20, "从二品"},
      {{2000, 2, 9}, 21, "正三品【暂定】"},     // R 2222, correction 139
      {{1500, 8, 16}, 10, "超品【暂定】"},      // correction limited to -500
      {{2500, 10, 40}, 25, "正五品【暂定】"},
      {{3200, 20, 128}, 37, "不入流"},          // R 1562, correction 469, mark gone
      {{1000, 0, 127}, 15, "超品【暂定】"},     // last provisional hand
      {{0, 100, 200}, -4, "超品"},              // score -500: above every grade
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RankIndex(c.stats), c.rankIndex) << c.label;
    EXPECT_EQ(Text(RankLabel(c.stats)), c.label);
  }
}

TEST(RankTitle, EachTitleCoversAHundredPoints) {
  struct Case {
    int32_t rankScore;
    const char* title;
  };
  const Case cases[] = {
      {-150, "超品"},  {-149, "未定品级"}, {49, "未定品级"}, {50, "超品"},
      {1649, "超品"},  {1650, "正一品"},   {1749, "正一品"}, {1750, "从一品"},
      {3349, "正九品"}, {3350, "从九品"},  {3449, "从九品"}, {3450, "不入流"},
  };
  for (const Case& c : cases) {
    // With no hands played the correction is 0, so the placement is the score.
    PlayerStatistics stats{c.rankScore, 0, 0};
    EXPECT_EQ(RankScore(stats), c.rankScore);
    EXPECT_EQ(Text(RankTitle(stats)), c.title) << c.rankScore;
  }
}

TEST(RankTitle, ProvisionalFromTheNinthToThe127thHand) {
  for (int32_t played : {0, 8, 128, 1000}) EXPECT_FALSE(RankIsProvisional({0, 0, played})) << played;
  for (int32_t played : {9, 64, 127}) EXPECT_TRUE(RankIsProvisional({0, 0, played})) << played;
}

// Values no valid file holds still give a title without overflowing: an
// average of 2147483647 once wrapped round to the top grade.
TEST(RankTitle, ExtremeStatisticsNeverOverflowIntoATitle) {
  EXPECT_EQ(Text(RankTitle({INT32_MAX, 0, 8})), "不入流");
  EXPECT_EQ(Text(RankTitle({INT32_MAX, INT32_MAX, INT32_MAX})), "不入流");
  EXPECT_EQ(Text(RankTitle({INT32_MIN, 0, 8})), "超品");
}

TEST(StatisticsSummary, PlainValuesForTheScoreboard) {
  StatisticsSummary none = SummarizeStatistics({});
  EXPECT_EQ(none.winPercent, 0);
  EXPECT_EQ(none.averagePlacement, 0.0);
  EXPECT_EQ(Text(none.rankTitle), "未定品级");
  EXPECT_FALSE(none.provisional);

  StatisticsSummary some = SummarizeStatistics({2333, 1, 24});
  EXPECT_EQ(some.handsPlayed, 24);
  EXPECT_EQ(some.handsWon, 1);
  EXPECT_EQ(some.winPercent, 4);  // 4.16 % truncated
  EXPECT_EQ(some.averagePlacementMilli, 2333);
  EXPECT_DOUBLE_EQ(some.averagePlacement, 2.333);
  EXPECT_EQ(some.finishedMatches, 3);
  EXPECT_EQ(some.winRateCorrection, 500);  // R 416
  EXPECT_EQ(some.rankScore, 2833);
  EXPECT_EQ(some.rankIndex, 28);
  EXPECT_EQ(Text(some.rankTitle), "从六品");
  EXPECT_TRUE(some.provisional);
}

}  // namespace
}  // namespace velmora
