#include "game_window/help_dialog.h"

#include <QPlainTextEdit>

#include "game_window/control_ids.h"
#include "game_window/control_lookup.h"
#include "game_window/dialog_units.h"
#include "game_window/scoreboard_texts.h"
#include "game_window/window_fonts.h"

namespace velmora::zandor {

QString HelpText() {
  return QStringLiteral(
      "Velmora____本软件用于测试和提高麻将爱好者水平。\r\n\r\n"
      "◆使用者方位固定为东方，南/西/北三方均为五品AI，对战为随机牌局，循环坐庄。\r\n\r\n"
      "◆软件操作简单，点击开始即可对战，吃碰杠胡均有提示。唯一要注意的是：吃牌时如果有多种吃法，"
      "点击手中用于吃牌中最小的一张即可。\r\n\r\n"
      "◆各地麻将打法千姿百态不可尽数，软件左下列出了一些基础规则，您可以设置为最贴近您那边打法的规则，"
      "一局（8盘）之内规则须相同，一局完成后才能修改规则。\r\n\r\n"
      "◆出牌时有疑惑时可参考AI推荐打法，也可点击门风让AI明牌进行观摩。\r\n\r\n"
      "◆品级的评定以名次为主胜率为辅，由于麻将存在较大的运气成份，前面几局排名暂定超品也不要骄傲，"
      "排名暂定不入流也无须气馁，16局后品级才会接近您的真实水平。\r\n\r\n"
      "◆本软件需要较大算力，建议在I7或更高级的电脑上运行，I5/I3的电脑运算会花费较长时间。\r\n\r\n"
      "◆如有问题或建议，欢迎致电 400-800-1234 与我们联系。\r\n");
}

help::help(QWidget* parent, const QString& text) : QDialog(parent), text_(text) {
  setWindowTitle(QStringLiteral("帮助"));
  setFont(DialogFont(QStringLiteral("Microsoft Sans Serif"), 12));
  setFixedSize(DialogUnitsToPixels(310), DialogUnitsToPixels(190));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  // Disabled: the text cannot be changed, selected or scrolled, and is drawn
  // in the disabled text colour. New lines are kept, no scroll bar.
  auto* edit = new QPlainTextEdit(this);
  SetControlId(edit, kHelpTextEdit);
  edit->setGeometry(DialogRect(7, 7, 296, 176));
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit->setPlainText(ForDisplay(text_));
  edit->setReadOnly(true);
  edit->setEnabled(false);
}

}  // namespace velmora::zandor
