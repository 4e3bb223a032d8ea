// The user's statistics as the scoreboard and a command-line report show
// them, as plain values; the texts around them belong to the front ends.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/player_statistics.h"

namespace velmora {

struct StatisticsSummary {
  int32_t handsPlayed = 0;
  int32_t handsWon = 0;
  int32_t winPercent = 0;             // handsWon x 100 / handsPlayed, truncated; 0 with no hands
  int32_t averagePlacementMilli = 0;  // as the file keeps it: 2333 for 2.333, 0 before a finished match
  double averagePlacement = 0;        // the same / 1000, printed with one decimal
  int32_t finishedMatches = 0;        // handsPlayed / 8
  int32_t winRateCorrection = 0;
  int32_t rankScore = 0;
  int32_t rankIndex = 0;
  std::u8string_view rankTitle;
  bool provisional = false;  // the title is followed by "【暂定】"
};

StatisticsSummary SummarizeStatistics(const PlayerStatistics& stats);

}  // namespace velmora
