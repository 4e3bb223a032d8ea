#include "game/hand_recording.h"

#include "game/hand_outcome.h"
#include "game/match_record.h"
#include "game/placement.h"
#include "game/rule_word.h"
#include "game/statistics_file.h"

namespace velmora {

HandRecordingResult RecordHandResult(GameState& state, TableView& view, int32_t winner,
                                     int32_t reason, const std::string& statisticsPath) {
  HandRecordingResult result;
  result.matchFinished = state.handNumber == kHandsPerMatch;
  const SeatScores placements = result.matchFinished ? PlacementValues(state.matchTotals) : SeatScores{};

  // No path: a run that keeps no file (self-play without one) still keeps
  // the counters below.
  if (!statisticsPath.empty()) {
    const StatisticsAppendResult append =
        AppendHandRecord(statisticsPath, state.handNumber,
                         HandRecordBytes(state.handNumber, PackRuleWord(state.rules), state.handDeltas, placements));
    result.written = append.written;
    result.message = append.message;
  }

  PlayerStatistics& stats = state.statistics;
  if (result.matchFinished) {
    // A running integer mean over the finished matches (before this hand is
    // counted, handsPlayed / 8 of them). Reading the file later divides the
    // exact sum instead, so the two may differ in the last digit.
    const int64_t matchesBefore = stats.handsPlayed / kHandsPerMatch;
    stats.averagePlacement =
        static_cast<int32_t>((matchesBefore * stats.averagePlacement + placements[kEastSeat]) / (matchesBefore + 1));
    view.SetRuleControlsEnabled(true);
  }
  ++stats.handsPlayed;
  if (winner == kUserSeat && reason != kExhaustiveDraw) ++stats.handsWon;
  return result;
}

}  // namespace velmora
