/*
 * Builds translated strings from game state. No widget is touched and nothing is kept between
 * calls, so a change of language shows the next time a text is asked for. Seat numbers pick words
 * from two tables. The rank functions lean on each other: RankTitleText decides between the label
 * and a match count, and RankTitleToolTip supplies the title while it is withheld.
 */
#include "game_window/scoreboard_texts.h"

#include <QCoreApplication>
#include <array>

#include "game/hand_outcome.h"
#include "game/rank_title.h"
#include "game/statistics_summary.h"
#include "ui/game_texts.h"

namespace velmora::zandor {

namespace {

// QT_TRANSLATE_NOOP only marks the words for the translation tools and leaves the literals as they
// are; Tr looks them up at the time of the call. The order is seat 0..3.
const std::array<const char*, kSeatCount> kSeatWinds = {
    QT_TRANSLATE_NOOP("Scoreboard", "东"), QT_TRANSLATE_NOOP("Scoreboard", "南"),
    QT_TRANSLATE_NOOP("Scoreboard", "西"), QT_TRANSLATE_NOOP("Scoreboard", "北")};
const std::array<const char*, kSeatCount> kWinnerTitles = {
    QT_TRANSLATE_NOOP("Scoreboard", "东方胜利"), QT_TRANSLATE_NOOP("Scoreboard", "南方胜利"),
    QT_TRANSLATE_NOOP("Scoreboard", "西方胜利"), QT_TRANSLATE_NOOP("Scoreboard", "北方胜利")};

QString Tr(const char* text) { return QCoreApplication::translate("Scoreboard", text); }

// Needs a seat in 0..kSeatCount - 1, since the table is indexed unchecked; DealerText tests the
// range before it calls this.
QString SeatWind(int seat) { return Tr(kSeatWinds[seat]); }

}  // namespace

QString MatchTotalText(int seat, int total) {
  return QCoreApplication::translate("Scoreboard", "%1：%2分").arg(SeatWind(seat)).arg(total);
}

QString HandHeadingText(int handNumber) { return QCoreApplication::translate("Scoreboard", "________本局(%1/8)________").arg(handNumber); }

QString DealerText(int dealer) {
  return dealer >= 0 && dealer < kSeatCount ? QCoreApplication::translate("Scoreboard", "庄家：%1").arg(SeatWind(dealer)) : QString();
}

QString DifficultyText(Difficulty difficulty) {
  return QCoreApplication::translate("Scoreboard", "难度：%1").arg(ui::GameText("Difficulty", DifficultyName(difficulty)));
}

// averagePlacement counts thousandths of a place, so 2500 is shown as 2.5. The lone % after the
// win rate is no place marker and stays in the text.
QString StatisticsText(const PlayerStatistics& stats) {
  const StatisticsSummary summary = SummarizeStatistics(stats);
  // The decimal point is the C locale's whatever the user's.
  return QCoreApplication::translate("Scoreboard", " 总对战：%1盘\r\n\r\n 胜率：%2%\r\n\r\n 平均排名：%3")
      .arg(QString::number(summary.handsPlayed), QString::number(summary.winPercent),
           QString::number(stats.averagePlacement / 1000.0, 'f', 1));
}

QString RankLabelText(const PlayerStatistics& stats) {
  const QString title = ui::GameText("RankTitle", RankTitle(stats));
  return RankIsProvisional(stats) ? title + ui::GameText("RankTitle", kProvisionalMark) : title;
}

QString RankTitleText(const PlayerStatistics& stats) {
  const int matches = stats.handsPlayed / kHandsPerMatch;
  // Only whole matches count: at 8 hands a match, 19 hands give 19 / 8 = 2 and the text "定级中 2/5".
  // With no hands at all the label is shown, not 0/5.
  if (stats.handsPlayed == 0 || matches >= kRankedMatches) return RankLabelText(stats);
  return QCoreApplication::translate("Scoreboard", "定级中 %1/%2").arg(matches).arg(kRankedMatches);
}

QString RankTitleToolTip(const PlayerStatistics& stats) {
  const QString how = QCoreApplication::translate(
      "Scoreboard", "品级由平均排名评定，胜率修正；完成%1局（每局8盘）后显示").arg(kRankedMatches);
  // The same test as in RankTitleText. The two must change together, or the tooltip would repeat a
  // title already on show or leave out a withheld one.
  if (stats.handsPlayed == 0 || stats.handsPlayed / kHandsPerMatch >= kRankedMatches) return how;
  return how + QCoreApplication::translate("Scoreboard", "\n按目前成绩计算：%1").arg(RankLabelText(stats));
}

QString ResultTitleText(int outcome) {
  // The outcome doubles as the winner's seat; a value outside 0..3 reads as a drawn hand.
  if (outcome >= 0 && outcome < kSeatCount) return Tr(kWinnerTitles[outcome]);
  return QCoreApplication::translate("Scoreboard", "流局");
}

QString ResultScoreText(const SeatScores& d) {
  return QCoreApplication::translate("Scoreboard", "东：%1分     南：%2分\r\n\r\n西：%3分     北：%4分")
      .arg(QString::number(d[0]), QString::number(d[1]), QString::number(d[2]), QString::number(d[3]));
}

QString ForDisplay(const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

}  // namespace velmora::zandor
