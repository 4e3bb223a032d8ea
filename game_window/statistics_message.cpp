/*
 * Puts the result of reading the statistics file into one sentence for the user: the file and its
 * folder first, then the problem and what follows from it. For a file that was cut, the number of
 * hands kept is worked out from the bytes that remain.
 */
#include "game_window/statistics_message.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "game/match_record.h"

namespace velmora::zandor {

namespace {

// A match record is a rule word followed by its hand records. Whole matches count kHandsPerMatch
// each; in an unfinished last one the rule word is taken off first, so a tail of kRuleWordBytes +
// 3 * kHandRecordBytes adds 3.
int64_t HandsIn(int64_t bytes) {
  const int64_t tail = bytes % kMatchRecordBytes;
  return bytes / kMatchRecordBytes * kHandsPerMatch + (tail == 0 ? 0 : (tail - kRuleWordBytes) / kHandRecordBytes);
}

}  // namespace

QString StatisticsProblemText(const StatisticsReadResult& read, const QString& folder) {
  const QString file = QCoreApplication::translate("StatisticsMessage", "统计文件train.ini（文件夹：%1）").arg(folder);
  switch (read.problem) {
    case StatisticsProblem::NotRegularFile:
      return file + QCoreApplication::translate("StatisticsMessage", "不是普通文件，没有读取，成绩不会写入。");
    case StatisticsProblem::TooLarge:
      return file + QCoreApplication::translate("StatisticsMessage", "过大，不像是成绩记录，没有读取，文件保持原样，成绩不会写入。");
    case StatisticsProblem::Unreadable:
      return file + QCoreApplication::translate("StatisticsMessage", "无法读取，本次不显示以往成绩。");
    case StatisticsProblem::TornTail:
    case StatisticsProblem::InvalidRecord: {
      const QString what = read.problem == StatisticsProblem::TornTail
                               ? QCoreApplication::translate("StatisticsMessage", "末尾有一条不完整的记录")
                               : QCoreApplication::translate("StatisticsMessage", "含有不可能的记录");
      if (!read.repaired)
        return file + what + QCoreApplication::translate("StatisticsMessage", "，无法修复，修复之前成绩不会写入。");
      // Both arg calls bind to this last piece alone, before the strings are joined, so a "%1"
      // inside the folder name is not mistaken for a place marker.
      return file + what + QCoreApplication::translate("StatisticsMessage", "，已截去该记录及其后的内容，之前的%1盘成绩已保留；原文件另存为%2。")
                               .arg(HandsIn(read.keptBytes))
                               .arg(QFileInfo(QString::fromStdString(read.damagedCopyPath)).fileName());
    }
    // Listed instead of a default label, so that the compiler can warn when a new problem has no
    // case. None ends in the general sentence below.
    case StatisticsProblem::None:
      break;
  }
  return file + QCoreApplication::translate("StatisticsMessage", "读取有误。");
}

}  // namespace velmora::zandor
