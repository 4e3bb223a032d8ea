#include "game_window/help_dialog.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <cmath>

#include "game_window/about_dialog.h"

#include "game_window/control_ids.h"
#include "game_window/control_lookup.h"
#include "game_window/dialog_units.h"
#include "game_window/scoreboard_texts.h"
#include "game_window/window_fonts.h"

namespace velmora::zandor {

QString HelpText() {
  return QCoreApplication::translate(
      "Help",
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

QString KeyboardHelpText() {
  return QCoreApplication::translate(
      "Help",
      "键盘操作：←/→ 选牌，Enter或空格 出牌（吃牌时选用于吃牌的牌），C 吃，P 碰，K 杠，H 胡，"
      "Esc或X 过，A AI建议，Ctrl+N 开始，F1 帮助，Ctrl+F1 关于。");
}

namespace {

// Dialog units follow the box's own font: a horizontal unit is a quarter of
// the font's average character width, a vertical unit an eighth of its
// height. The main window's 1.75 pixels belong to its smaller font.
struct FontUnits {
  double x;
  double y;
};

FontUnits UnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const double average = (metrics.horizontalAdvance(alphabet) / 26.0 + 1.0) / 2.0;
  return {average / 4.0, metrics.height() / 8.0};
}

int Round(double pixels) { return static_cast<int>(std::lround(pixels)); }

}  // namespace

help::help(QWidget* parent, const QString& text) : QDialog(parent), text_(text) {
  setWindowTitle(tr("帮助"));
  setFont(DialogFont(QStringLiteral("Microsoft Sans Serif"), 12));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  const FontUnits units = UnitsOf(font());
  const int margin = Round(7 * units.x);
  const int width = Round(296 * units.x);

  // Disabled: the text cannot be changed, selected or scrolled, and is drawn
  // in the disabled text colour. New lines are kept, no scroll bar.
  auto* edit = new QPlainTextEdit(this);
  SetControlId(edit, kHelpTextEdit);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit->setPlainText(ForDisplay(text_) + QStringLiteral("\n") + KeyboardHelpText());
  edit->setReadOnly(true);
  edit->setEnabled(false);
  edit->setAccessibleName(tr("帮助"));

  // At least the layout's 176 units high, and as high as the wrapped text
  // needs, so that no paragraph is ever cut off.
  edit->setGeometry(margin, Round(7 * units.y), width, Round(176 * units.y));
  // Measured from the edit's own width, not its viewport, which is laid out
  // only when the box is shown.
  const QFontMetrics metrics(edit->font());
  const int frame = 2 * edit->frameWidth();
  const int margin2 = 2 * Round(edit->document()->documentMargin());
  const int textWidth = width - frame - margin2;
  int textHeight = 0;
  for (const QString& line : edit->toPlainText().split(QLatin1Char('\n')))
    textHeight += line.isEmpty() ? metrics.lineSpacing()
                                 : metrics.boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, line).height();
  // One spare line: the edit's own line breaking may differ by a line.
  const int needed = textHeight + metrics.lineSpacing() + margin2 + frame;
  edit->resize(width, std::max(edit->height(), needed));

  // The box's own way to About, beside Ctrl+F1.
  auto* about = new QPushButton(tr("关于(&A)..."), this);
  about->setObjectName(QStringLiteral("aboutButton"));
  about->setAutoDefault(false);
  const QSize buttonSize(Round(50 * units.x), Round(14 * units.y));
  const int buttonTop = edit->geometry().bottom() + 1 + Round(5 * units.y);
  about->setGeometry(margin + width - buttonSize.width(), buttonTop, buttonSize.width(), buttonSize.height());
  connect(about, &QPushButton::clicked, this, [this] {
    CAboutDlg box(this);
    box.exec();
  });
  auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), this);
  connect(shortcut, &QShortcut::activated, about, &QPushButton::click);

  setFixedSize(margin + width + margin, buttonTop + buttonSize.height() + Round(7 * units.y));
}

}  // namespace velmora::zandor
