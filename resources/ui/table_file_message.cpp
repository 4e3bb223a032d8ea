/*
 * Turns the outcome of loading the table file into one Chinese message: the switch picks a
 * template by problem, then the file name, the folder and advice on regenerating the file complete
 * it.
 */
#include "ui/table_file_message.h"

#include <QCoreApplication>
namespace velmora::ui {

QString TableFileMessage(const LoadResult& loaded) {
  const QString file = QString::fromLatin1(kHandShapeFileName);
  const QString folder = QString::fromStdString(loaded.folder);
  QString what;
  switch (loaded.problem) {
    case TableFileProblem::CannotOpen: what = QCoreApplication::translate("TableFileMessage", "找不到或无法打开牌型表文件%1（文件夹：%2）。"); break;
    case TableFileProblem::CannotRead: what = QCoreApplication::translate("TableFileMessage", "无法读取牌型表文件%1（文件夹：%2）。"); break;
    case TableFileProblem::TooShort: what = QCoreApplication::translate("TableFileMessage", "牌型表文件%1不完整，长度不足（文件夹：%2）。"); break;
    case TableFileProblem::Damaged: what = QCoreApplication::translate("TableFileMessage", "牌型表文件%1已损坏，校验和不符（文件夹：%2）。"); break;
    case TableFileProblem::None: what = QCoreApplication::translate("TableFileMessage", "牌型表文件%1无法使用（文件夹：%2）。"); break;
  }
  // The two-argument arg fills %1 and %2 in a single pass, so a folder name that itself contains
  // %1 is left as it is.
  return what.arg(file, folder) + QCoreApplication::translate("TableFileMessage", "没有它程序无法判断和牌，请用“velmora tables”重新生成该文件。");
}

}  // namespace velmora::ui
