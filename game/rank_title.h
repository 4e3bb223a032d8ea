// The rank title the scoreboard gives the user: one of eighteen official
// grades, "正一品" (best) down to "从九品", with "超品" above and "不入流"
// below them, picked from the average placement and corrected by the win rate.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/player_statistics.h"

namespace velmora {

// Shown after the title while too few hands are behind it to trust.
inline constexpr std::u8string_view kProvisionalMark = u8"【暂定】";

// Moves the score towards a better title for a win rate above 25 % and a worse
// one below, by at most 500 (five titles): (2500 - R) / 2 with R the win rate
// in hundredths of a percent, limited to -500..500; 0 with no hands played.
int32_t WinRateCorrection(const PlayerStatistics& stats);

// averagePlacement + WinRateCorrection: 1000 always first .. 4000 always last.
int32_t RankScore(const PlayerStatistics& stats);

// (RankScore + 50) / 100, truncated towards zero: each title covers 100 points.
int32_t RankIndex(const PlayerStatistics& stats);

// The title of a RankIndex: 17..34 the grades from "正一品" to "从九品", 35 and
// above "不入流", 0 "未定品级" (no placement yet and a neutral win rate),
// everything else "超品".
std::u8string_view RankTitleOf(int32_t rankIndex);
std::u8string_view RankTitle(const PlayerStatistics& stats);

// From the end of the ninth hand to the end of the 127th (the first sixteen
// matches, less the first hands) the title is provisional.
bool RankIsProvisional(const PlayerStatistics& stats);

// The title followed by kProvisionalMark when it applies, with no space.
std::u8string RankLabel(const PlayerStatistics& stats);

}  // namespace velmora
