#include "game/hand_recording.h"

#include <cstddef>

#include "game/hand_outcome.h"
#include "game/match_record.h"
#include "game/placement.h"
#include "game/rule_word.h"
#include "game/statistics_file.h"

namespace velmora {

HandRecordingResult RecordHandResult(GameState& state, int32_t winner, int32_t reason,
                                     const std::string& statisticsPath) {
  HandRecordingResult result;
  result.matchFinished = state.handNumber == kHandsPerMatch;
  const SeatScores placements = result.matchFinished ? PlacementValues(state.matchTotals) : SeatScores{};

  // No path: a run that keeps no file (self-play without one) still keeps
  // the counters below.
  if (!statisticsPath.empty()) {
    auto& waiting = state.unrecordedHands;
    waiting.emplace_back(state.handNumber, HandRecordBytes(state.handNumber, PackRuleWord(state.rules),
                                                           state.handDeltas, placements));
    size_t done = 0;
    for (; done < waiting.size(); ++done) {
      const StatisticsAppendResult append = AppendHandRecord(statisticsPath, waiting[done].first, waiting[done].second);
      if (!append.written) {
        result.message = append.message;
        break;
      }
    }
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(done));
    result.written = waiting.empty();
    result.waitingHands = static_cast<int>(waiting.size());
    if (!waiting.empty())
      result.message += "; " + std::to_string(waiting.size()) +
                        (waiting.size() == 1 ? " hand waits" : " hands wait") + " to be written with the next hand";
  }

  PlayerStatistics& stats = state.statistics;
  if (result.matchFinished) {
    // The exact sum divided, as reading the file does: handsPlayed counts
    // this eighth hand only below, so the matches are one more than its /8.
    stats.placementSum += placements[kEastSeat];
    stats.averagePlacement = AveragePlacement(stats.placementSum, stats.handsPlayed / kHandsPerMatch + 1);
  }
  ++stats.handsPlayed;
  if (winner == kUserSeat && reason != kExhaustiveDraw) ++stats.handsWon;
  return result;
}

}  // namespace velmora
