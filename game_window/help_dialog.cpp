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

namespace {

// Who the three engine seats are at each difficulty.
QString OpponentsText(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Beginner:
      return QCoreApplication::translate("Help",
                                         "南/西/北三方均为入门AI（只按牌效出牌，不看牌桌，只碰不吃）");
    case Difficulty::Expert:
      return QCoreApplication::translate(
          "Help", "南/西/北三方均为高手AI（牌效多看一步，按番种取舍，读牌防守）");
    default:
      return QCoreApplication::translate("Help", "南/西/北三方均为标准AI");
  }
}

}  // namespace

QString HelpText(Difficulty difficulty) {
  const QString gap = QStringLiteral("\r\n\r\n");
  return QCoreApplication::translate("Help", "Velmora____本软件用于测试和提高麻将爱好者水平。") +
         gap +
         QCoreApplication::translate(
             "Help",
             "◆使用者方位固定为东方，%"
             "1，对战为随机牌局，循环坐庄。难度在左下“难度”中选择，每局比赛开始前可改。")
             .arg(OpponentsText(difficulty)) +
         gap +
         QCoreApplication::translate(
             "Help",
             "◆软件操作简单，点击开始即可对战，吃碰杠胡均有提示，提示栏写明所叫的牌。吃牌时如果有多"
             "种吃法，"
             "点击提示栏中的吃法，或点击手中用于吃牌中最小的一张即可。桌上红框标出最后打出的牌。") +
         gap +
         QCoreApplication::translate("Help",
                                     "◆各地麻将打法千姿百态不可尽数，软件左下列出了一些基础规则，您"
                                     "可以设置为最贴近您那边打法的规则，"
                                     "一局（8盘）之内规则须相同，一局完成后才能修改规则。") +
         gap +
         QCoreApplication::translate(
             "Help",
             "◆出牌时有疑惑时可参考AI推荐打法（并说明理由），也可点击门风让AI明牌进行观摩。"
             "勾选“出牌确认”后，单击选牌，再次单击才打出。") +
         gap +
         QCoreApplication::translate("Help",
                                     "◆品级的评定以名次为主胜率为辅，由于麻将存在较大的运气成份，完"
                                     "成5局比赛前显示“定级中”，"
                                     "16局后品级才会接近您的真实水平。") +
         gap +
         QCoreApplication::translate(
             "Help",
             "◆本软件需要较大算力，建议在I7或更高级的电脑上运行，I5/I3的电脑运算会花费较长时间。") +
         gap +
         QCoreApplication::translate("Help",
                                     "◆每盘结束后可点击“复盘”，查看AI对您每一个决定的评价。") +
         QStringLiteral("\r\n");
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

  // Read-only, in the ordinary dark-on-light colours (a disabled edit
  // draws grey on grey). New lines are kept, no scroll bar.
  auto* edit = new QPlainTextEdit(this);
  SetControlId(edit, kHelpTextEdit);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit->setPlainText(ForDisplay(text_) + QStringLiteral("\n") + KeyboardHelpText());
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, QColor(252, 252, 246));
  palette.setColor(QPalette::Text, QColor(20, 20, 20));
  edit->setPalette(palette);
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
