// The end of a match on the table: every seat's total and place, the
// user's place, and what the match did to the user's record (win rate,
// average placement, rank title).
#pragma once

#include <QString>
#include <optional>

#include "game/game_state.h"

namespace velmora::zandor {

// The seat's place among the totals, 1 best; seats level share the best
// place among them.
int MatchPlace(const SeatScores& totals, int seat);

// Four lines: the standings best first ("北 12分 第1名"), two a line, then
// the user's place and each figure as it was before the match and after it
// ("胜率 25%→27%"), the rank title on the last line; only the figures after
// it when `before` is unknown (a match resumed from the statistics file).
QString MatchSummaryText(const SeatScores& totals, const std::optional<PlayerStatistics>& before,
                         const PlayerStatistics& after);

}  // namespace velmora::zandor
