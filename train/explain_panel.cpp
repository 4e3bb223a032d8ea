/*
 * Builds the labels that explain the training window and fills them with text or painted tiles.
 * BuildExplainPanel has to run first, because ShowWinningTiles and ShowQuizReason write through
 * the label pointers it returns. ComputeRefusalText and QuizReasonText touch no widget: they turn
 * a position or the four quiz choices into a sentence, and an empty result means there is nothing
 * to say. An empty list or text hides its label, so callers need no hide step of their own.
 */
#include "train/explain_panel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "train/control_lookup.h"
#include "train/dialog_units.h"
#include "train/picture_store.h"
#include "train/train_window_controls.h"

namespace velmora::train {
namespace {

const QColor kTextYellow{255, 255, 0};

// The context of this file's texts in the translation.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ExplainPanel)
};

// `units` is in dialog units but `pixelSize` in pixels: a 140 x 30 unit label becomes 244 x 52
// pixels. The window owns the label as its Qt parent, so the pointer is good only while the window
// lives.
QLabel* MakeLine(QWidget* window, int id, const QRect& units, int pixelSize) {
  auto* label = new QLabel(window);
  SetControlId(label, id);
  label->setGeometry(DialogRect(units.x(), units.y(), units.width(), units.height()));
  QFont font = DialogFont();
  font.setPixelSize(pixelSize);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, kTextYellow);
  label->setPalette(palette);
  label->setAutoFillBackground(false);
  return label;
}

constexpr int kFullHand = 14;

// Mean dealt tiles to the win, as players count: four a turn (the own draw
// and three discards).
constexpr double kTilesPerTurn = 4;

}  // namespace

ExplainPanel BuildExplainPanel(QWidget* window) {
  ExplainPanel panel;
  panel.editorHint = MakeLine(window, kEditorHintId, QRect(176, 391, 494, 13), 13);
  panel.editorHint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  panel.editorHint->setText(Texts::tr("摆牌：单击牌库放入手牌，双击记为死牌；单击手牌选为打出（再点一张比较两种打法），"
                                      "双击手牌拿走，单击死牌拿回"));
  // Right of each result line (380..530), left of the window's edge.
  const int lineY[2] = {197, 258};
  for (int row = 0; row < 2; ++row) {
    panel.winningTiles[row] = MakeLine(window, kFirstWinningTilesId + row, QRect(532, lineY[row], 140, 30), 16);
    panel.winningTiles[row]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel.winningTiles[row]->hide();
  }
  // Inside the first row's panel, which a quiz leaves empty (its frame is
  // 6 units wide), as the choices' explanations sit inside the second's.
  panel.quizReason = MakeLine(window, kQuizReasonId, QRect(202, 133, 440, 52), 16);
  panel.quizReason->setAlignment(Qt::AlignCenter);
  panel.quizReason->setWordWrap(true);
  // MakeLine turned the fill off; the Window colour set below is painted only with it on.
  panel.quizReason->setAutoFillBackground(true);
  QPalette palette = panel.quizReason->palette();
  palette.setColor(QPalette::Window, QColor(0, 60, 40));
  panel.quizReason->setPalette(palette);
  panel.quizReason->hide();
  return panel;
}

// Tests the same conditions as HandEditor::BeginCompute and BeginAnalysis, so they must change
// together. The tile count comes first: with 13 tiles and no pick the user hears about the missing
// tile.
QString ComputeRefusalText(const TrainingPosition& position, bool analysis) {
  if (position.handSize != kFullHand)
    return Texts::tr("先摆满14张手牌（现在%1张）：单击左边牌库里的牌放入手牌").arg(position.handSize);
  if (!analysis && position.firstDiscard == kNoTile)
    return Texts::tr("先单击手牌中要打出的牌（可选两张比较），再按“AI计算”");
  return {};
}

void ShowWinningTiles(ExplainPanel& panel, int row, const std::vector<UsefulTile>& winning,
                      const PictureStore& pictures) {
  QLabel* label = panel.winningTiles[row];
  if (winning.empty()) {
    label->clear();
    label->hide();
    return;
  }
  // Each kind's picture with its live copies after it, in as many rows of
  // the label's width as they need (nine kinds at most in practice, thirteen
  // for the thirteen orphans).
  QFont font = label->font();
  font.setPixelSize(16);
  font.setBold(true);
  const QFontMetrics metrics(font);
  const int width = label->width();
  const int countWidth = metrics.horizontalAdvance(QStringLiteral("×4")) + 4;
  int tileHeight = label->height() - 2;
  int perLine = 0, lines = 1;
  // Shrinks the tiles by 2 pixels at a time until all lines fit the label. For example, with a 244
  // x 52 label, five kinds, 25 x 33 pictures and a count width of 30, height 50 gives 3 per line,
  // so 2 lines and 100 pixels, too tall; height 26 gives 4 per line, still 2 lines, and 52 pixels
  // fit. The lower bounds of 1 prevent a division by zero.
  for (; tileHeight >= 12; tileHeight -= 2) {
    const QPixmap& sample = pictures.Picture(pictures.SmallTileId(winning.front().tile));
    const int tileWidth = sample.width() * tileHeight / std::max(1, sample.height());
    perLine = std::max(1, width / (tileWidth + countWidth));
    lines = (static_cast<int>(winning.size()) + perLine - 1) / perLine;
    if (lines * tileHeight <= label->height()) break;
  }
  // The strip has device pixels but carries the ratio, so the painting below uses the label's
  // logical coordinates and stays sharp on scaled screens.
  QPixmap strip(label->size() * label->devicePixelRatioF());
  strip.setDevicePixelRatio(label->devicePixelRatioF());
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setFont(font);
  painter.setPen(kTextYellow);
  const int top = (label->height() - lines * tileHeight) / 2;
  QStringList spoken;
  int x = 0, line = 0;
  for (size_t i = 0; i < winning.size(); ++i) {
    if (i > 0 && static_cast<int>(i) % perLine == 0) {
      x = 0;
      ++line;
    }
    const QPixmap& picture = pictures.Picture(pictures.SmallTileId(winning[i].tile));
    const int w = picture.width() * tileHeight / std::max(1, picture.height());
    const QRect tile(x, top + line * tileHeight, w, tileHeight);
    painter.drawPixmap(tile, picture);
    painter.drawText(QRect(tile.right() + 2, tile.top(), countWidth, tileHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("×%1").arg(winning[i].live));
    x += w + countWidth;
    spoken << Texts::tr("%1剩%2张").arg(SpokenTileName(winning[i].tile)).arg(winning[i].live);
  }
  // The painter must let go of the strip before the label takes it.
  painter.end();
  label->setPixmap(strip);
  const QString text = Texts::tr("和牌张：") + spoken.join(Texts::tr("，"));
  label->setToolTip(text);
  label->setAccessibleName(text);
  label->show();
}

// Returns an empty text when no choice is marked best, which makes ShowQuizReason hide the label.
QString QuizReasonText(const std::array<ChoiceExplanation, 4>& choices, int answered, int rows) {
  int best = -1;
  for (int q = 0; q < 4; ++q)
    if (choices[q].best) best = q;
  if (best < 0) return {};
  int other = answered != best && answered >= 0 && answered < 4 ? answered : -1;
  // After a right answer, or an `answered` outside 0..3, the rival is the choice with the lowest
  // mean of the other three; on a tie the lower index stays.
  if (other < 0)
    for (int q = 0; q < 4; ++q)
      if (q != best && (other < 0 || choices[q].meanSteps < choices[other].meanSteps)) other = q;
  const ChoiceExplanation& b = choices[best];
  const ChoiceExplanation& o = choices[other];
  const double sooner = o.meanSteps - b.meanSteps;
  // QString::arg fills every occurrence of the lowest marker left, so the best tile's name is
  // passed once for both %1 and the arguments must keep marker order. Means of 21.5 and 23.5 give
  // 2.00 tiles sooner, or 0.50 turns.
  QString text = Texts::tr("打%1最好：在同样的%2个牌序上，打%1平均第%3张牌和牌，打%4第%5张，早%6张（约%7巡）")
                     .arg(SpokenTileName(b.tile))
                     .arg(rows)
                     .arg(b.meanSteps, 0, 'f', 2)
                     .arg(SpokenTileName(o.tile))
                     .arg(o.meanSteps, 0, 'f', 2)
                     .arg(sooner, 0, 'f', 2)
                     .arg(sooner / kTilesPerTurn, 0, 'f', 2);
  if (b.usefulLive < o.usefulLive)
    text += Texts::tr("；有效牌只数下一张（%1张对%2张），模拟一直打到和牌").arg(b.usefulLive).arg(o.usefulLive);
  return text + Texts::tr("。");
}

void ShowQuizReason(ExplainPanel& panel, const QString& text) {
  panel.quizReason->setText(text);
  panel.quizReason->setToolTip(text);
  // The label paints its own background, so showing it without text would leave an empty box on
  // the cloth.
  panel.quizReason->setVisible(!text.isEmpty());
}

}  // namespace velmora::train
