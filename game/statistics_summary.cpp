/*
 * Gathers the stored counters and the figures derived from them into one plain struct, working
 * only from the statistics passed in.
 */
#include "game/statistics_summary.h"

#include "game/game_state.h"
#include "game/rank_title.h"

namespace velmora {

StatisticsSummary SummarizeStatistics(const PlayerStatistics& stats) {
  StatisticsSummary summary;
  summary.handsPlayed = stats.handsPlayed;
  summary.handsWon = stats.handsWon;
  // Widened to 64 bits so that the product with 100 cannot overflow; 3 wins in 8 hands give 300 /
  // 8 = 37.
  summary.winPercent =
      stats.handsPlayed > 0 ? static_cast<int32_t>(int64_t(stats.handsWon) * 100 / stats.handsPlayed) : 0;
  summary.averagePlacementMilli = stats.averagePlacement;
  summary.averagePlacement = stats.averagePlacement / 1000.0;
  summary.finishedMatches = stats.handsPlayed / kHandsPerMatch;
  summary.winRateCorrection = WinRateCorrection(stats);
  summary.rankScore = RankScore(stats);
  summary.rankIndex = RankIndex(stats);
  summary.rankTitle = RankTitleOf(summary.rankIndex);
  summary.provisional = RankIsProvisional(stats);
  return summary;
}

}  // namespace velmora
