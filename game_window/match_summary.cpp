/*
 * Turns the totals of a finished match and the user's statistics into the text shown at its end.
 * MatchSummaryText sorts the seats, has Wind and PlaceText write each standing, then adds the
 * user's own place and the figures as old→new pairs. The standings and the user's line both take
 * their place from MatchPlace, so the two agree.
 */
#include "game_window/match_summary.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <numeric>

#include "game/statistics_summary.h"
#include "game_window/scoreboard_texts.h"

namespace velmora::zandor {

namespace {

// The seat indexes the table unchecked, so it must be 0 to 3.
QString Wind(int seat) {
  static const char* const kWinds[] = {
      QT_TRANSLATE_NOOP("MatchSummary", "东"), QT_TRANSLATE_NOOP("MatchSummary", "南"),
      QT_TRANSLATE_NOOP("MatchSummary", "西"), QT_TRANSLATE_NOOP("MatchSummary", "北")};
  return QCoreApplication::translate("MatchSummary", kWinds[seat]);
}

// One text a place, so that a translation can write its ordinals.
QString PlaceText(const SeatScores& totals, int seat) {
  static const char* const kPlaces[] = {
      QT_TRANSLATE_NOOP("MatchSummary", "第1名"), QT_TRANSLATE_NOOP("MatchSummary", "第2名"),
      QT_TRANSLATE_NOOP("MatchSummary", "第3名"), QT_TRANSLATE_NOOP("MatchSummary", "第4名")};
  static const char* const kSharedPlaces[] = {QT_TRANSLATE_NOOP("MatchSummary", "并列第1名"),
                                              QT_TRANSLATE_NOOP("MatchSummary", "并列第2名"),
                                              QT_TRANSLATE_NOOP("MatchSummary", "并列第3名"),
                                              QT_TRANSLATE_NOOP("MatchSummary", "并列第4名")};
  const int place = MatchPlace(totals, seat);
  // The count includes the seat itself, so it takes a second equal total to make the place a
  // shared one.
  const bool level = std::count(totals.begin(), totals.end(), totals[seat]) > 1;
  return QCoreApplication::translate("MatchSummary", (level ? kSharedPlaces : kPlaces)[place - 1]);
}

// The average is held in thousandths of a place: 2500 shows as "2.5". Zero means there is no
// average yet and shows 无.
QString Average(const PlayerStatistics& stats) {
  return stats.averagePlacement == 0 ? QCoreApplication::translate("MatchSummary", "无")
                                     : QString::asprintf("%.1f", stats.averagePlacement / 1000.0);
}

}  // namespace

// One more than the number of strictly higher totals. Totals of 12, 5, 12 and -29 give places 1,
// 3, 1 and 4: the level seats share first place and second is skipped.
int MatchPlace(const SeatScores& totals, int seat) {
  return 1 + static_cast<int>(std::count_if(totals.begin(), totals.end(),
                                            [&](int32_t total) { return total > totals[seat]; }));
}

QString MatchSummaryText(const SeatScores& totals, const std::optional<PlayerStatistics>& before,
                         const PlayerStatistics& after) {
  std::array<int, kSeatCount> order{};
  std::iota(order.begin(), order.end(), 0);
  // Stable, so that level seats keep their seat order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return totals[a] > totals[b]; });
  QStringList standings;
  for (int seat : order)
    standings << QCoreApplication::translate("MatchSummary", "%1 %2分 %3")
                     .arg(Wind(seat))
                     .arg(totals[seat])
                     .arg(PlaceText(totals, seat));

  const StatisticsSummary now = SummarizeStatistics(after);
  const auto change = [&](const QString& was, const QString& is) {
    return before ? QStringLiteral("%1→%2").arg(was, is) : is;
  };
  // Without an earlier record this copy only fills the variable, since `change` then drops its
  // first argument.
  const StatisticsSummary then = before ? SummarizeStatistics(*before) : now;
  const QString record =
      // The title on a line of its own: before and after it can be as long
      // as the rest of the line ("定级中 1/5→定级中 2/5").
      QCoreApplication::translate("MatchSummary", "胜率 %1　平均排名 %2\n品级 %3")
          .arg(change(QStringLiteral("%1%").arg(then.winPercent),
                      QStringLiteral("%1%").arg(now.winPercent)),
               change(before ? Average(*before) : QString(), Average(after)),
               change(before ? RankTitleText(*before) : QString(), RankTitleText(after)));
  // One call fills all six markers together, so the percent signs inside `record` are never
  // searched for markers.
  return QCoreApplication::translate("MatchSummary", "比赛结束：%1　%2\n%3　%4\n您：%5　%6")
      .arg(standings[0], standings[1], standings[2], standings[3], PlaceText(totals, kUserSeat),
           record);
}

}  // namespace velmora::zandor
