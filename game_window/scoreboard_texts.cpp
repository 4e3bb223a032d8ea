#include "game_window/scoreboard_texts.h"

#include <QCoreApplication>
#include <array>

#include "game/hand_outcome.h"
#include "game/rank_title.h"
#include "game/statistics_summary.h"

namespace velmora::zandor {

namespace {

const std::array<QString, kSeatCount> kSeatWinds = {QStringLiteral("东"), QStringLiteral("南"),
                                                    QStringLiteral("西"), QStringLiteral("北")};

QString FromU8(std::u8string_view text) {
  return QString::fromUtf8(reinterpret_cast<const char*>(text.data()), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString MatchTotalText(int seat, int total) {
  return QStringLiteral("%1：%2分").arg(kSeatWinds[seat]).arg(total);
}

QString HandHeadingText(int handNumber) { return QStringLiteral("________本局(%1/8)________").arg(handNumber); }

QString DealerText(int dealer) {
  return dealer >= 0 && dealer < kSeatCount ? QStringLiteral("庄家：") + kSeatWinds[dealer] : QString();
}

QString DifficultyText(Difficulty difficulty) {
  const std::u8string_view name = DifficultyName(difficulty);
  return QStringLiteral("难度：") +
         QString::fromUtf8(reinterpret_cast<const char*>(name.data()), static_cast<qsizetype>(name.size()));
}

QString StatisticsText(const PlayerStatistics& stats) {
  const StatisticsSummary summary = SummarizeStatistics(stats);
  // asprintf prints the decimal point of the C locale whatever the user's.
  return QString::asprintf(" 总对战：%d盘\r\n\r\n 胜率：%d%%\r\n\r\n 平均排名：%.1f", summary.handsPlayed,
                           summary.winPercent, stats.averagePlacement / 1000.0);
}

QString RankTitleText(const PlayerStatistics& stats) {
  const int matches = stats.handsPlayed / kHandsPerMatch;
  if (stats.handsPlayed == 0 || matches >= kRankedMatches) return FromU8(RankLabel(stats));
  return QCoreApplication::translate("Scoreboard", "定级中 %1/%2").arg(matches).arg(kRankedMatches);
}

QString RankTitleToolTip(const PlayerStatistics& stats) {
  const QString how = QCoreApplication::translate(
      "Scoreboard", "品级由平均排名评定，胜率修正；完成%1局（每局8盘）后显示").arg(kRankedMatches);
  if (stats.handsPlayed == 0 || stats.handsPlayed / kHandsPerMatch >= kRankedMatches) return how;
  return how + QCoreApplication::translate("Scoreboard", "\n按目前成绩计算：%1").arg(FromU8(RankLabel(stats)));
}

QString ResultTitleText(int outcome) {
  if (outcome >= 0 && outcome < kSeatCount) return kSeatWinds[outcome] + QStringLiteral("方胜利");
  return QStringLiteral("流局");
}

QString ResultScoreText(const SeatScores& d) {
  return QString::asprintf("东：%d分     南：%d分\r\n\r\n西：%d分     北：%d分", d[0], d[1], d[2], d[3]);
}

QString ForDisplay(const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

}  // namespace velmora::zandor
