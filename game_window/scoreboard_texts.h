// The texts of the left panel and of a hand's result, from the game state.
// The line breaks are kept as the layout writes them ("\r\n");
// ForDisplay turns them into the line breaks a Qt label draws.
#pragma once

#include <QString>

#include "game/difficulty.h"
#include "game/game_state.h"

namespace velmora::zandor {

// "东：%d分" ... "北：%d分" for seat 0..3.
QString MatchTotalText(int seat, int total);
// "________本局(%d/8)________".
QString HandHeadingText(int handNumber);
// "庄家：东" ... "庄家：北".
QString DealerText(int dealer);
// "难度：入门", "难度：标准" or "难度：高手".
QString DifficultyText(Difficulty difficulty);
// Hands played, win percentage (truncated, 0 with no hands) and the average
// placement with one decimal.
QString StatisticsText(const PlayerStatistics& stats);
// Matches a title needs behind it before the scoreboard shows it: a lost
// first hand computes as 超品, which says nothing yet.
inline constexpr int kRankedMatches = 5;

// The rank title as computed, followed by "【暂定】" while it is
// provisional, in the windows' language.
QString RankLabelText(const PlayerStatistics& stats);
// That label, or "定级中 n/5"
// while fewer than kRankedMatches matches are finished (the title is then
// computed all the same, see RankTitleToolTip).
QString RankTitleText(const PlayerStatistics& stats);
// What the rank label's tooltip says: how the title is reached, and the
// title as computed so far while it is withheld.
QString RankTitleToolTip(const PlayerStatistics& stats);

// "东方胜利" ... "北方胜利" for a winner 0..3, "流局" for a drawn hand.
QString ResultTitleText(int outcome);
// The four hand deltas, two per line with an empty line between.
QString ResultScoreText(const SeatScores& handDeltas);

// "\r\n" as a label shows it.
QString ForDisplay(const QString& text);

}  // namespace velmora::zandor
