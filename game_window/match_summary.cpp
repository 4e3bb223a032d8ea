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

QString Tr(const char* text) { return QCoreApplication::translate("MatchSummary", text); }

QString Wind(int seat) {
  static const char* const kWinds[] = {"东", "南", "西", "北"};
  return Tr(kWinds[seat]);
}

QString PlaceText(const SeatScores& totals, int seat) {
  const int place = MatchPlace(totals, seat);
  const bool level = std::count(totals.begin(), totals.end(), totals[seat]) > 1;
  return (level ? Tr("并列第%1名") : Tr("第%1名")).arg(place);
}

QString Average(const PlayerStatistics& stats) {
  return stats.averagePlacement == 0 ? Tr("无") : QString::asprintf("%.1f", stats.averagePlacement / 1000.0);
}

}  // namespace

int MatchPlace(const SeatScores& totals, int seat) {
  return 1 + static_cast<int>(std::count_if(totals.begin(), totals.end(),
                                            [&](int32_t total) { return total > totals[seat]; }));
}

QString MatchSummaryText(const SeatScores& totals, const std::optional<PlayerStatistics>& before,
                         const PlayerStatistics& after) {
  std::array<int, kSeatCount> order{};
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return totals[a] > totals[b]; });
  QStringList standings;
  for (int seat : order) standings << Tr("%1 %2分 %3").arg(Wind(seat)).arg(totals[seat]).arg(PlaceText(totals, seat));

  const StatisticsSummary now = SummarizeStatistics(after);
  const auto change = [&](const QString& was, const QString& is) {
    return before ? QStringLiteral("%1→%2").arg(was, is) : is;
  };
  const StatisticsSummary then = before ? SummarizeStatistics(*before) : now;
  const QString record =
      Tr("胜率 %1　平均排名 %2　品级 %3")
          .arg(change(QStringLiteral("%1%").arg(then.winPercent), QStringLiteral("%1%").arg(now.winPercent)),
               change(before ? Average(*before) : QString(), Average(after)),
               change(before ? RankTitleText(*before) : QString(), RankTitleText(after)));
  const QString gap = Tr("　");
  return Tr("比赛结束：") + standings[0] + gap + standings[1] + QLatin1Char('\n') + standings[2] + gap +
         standings[3] + QLatin1Char('\n') + Tr("您：%1").arg(PlaceText(totals, kUserSeat)) + gap + record;
}

}  // namespace velmora::zandor
