#include "train/train_window_controls.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "art/cjk_glyph.h"
#include "train/control_lookup.h"
#include "train/dialog_units.h"
#include "train/picture_store.h"
#include "ui/game_texts.h"

namespace velmora::train {

QString SpokenTileName(TileCode kind) { return ui::TileText(kind); }
namespace {

const QColor kLabelYellow{255, 255, 0};

// Controls are made in this order, which is also their stacking order: the
// row panels before the row tiles drawn over them, and the result labels
// before the positions and marks they overlap, so a click near a label's
// edge still reaches the tile.

PictureControl* MakePicture(QWidget* window, int id, int x, int y, const PictureStore& pictures,
                            int pictureId, bool shown) {
  // The window becomes the parent, so Qt frees the control and nobody else should delete it.
  auto* control = new PictureControl(window);
  SetControlId(control, id);
  control->move(DialogUnitsToPixels(x), DialogUnitsToPixels(y));
  control->SetPicture(pictureId, pictures.Picture(pictureId));
  control->setVisible(shown);
  return control;
}

// `units` is a rectangle in dialog units, not pixels; DialogRect converts it.
QLabel* MakeYellowLabel(QWidget* window, int id, const QRect& units, Qt::Alignment alignment) {
  auto* label = new QLabel(window);
  SetControlId(label, id);
  label->setGeometry(DialogRect(units.x(), units.y(), units.width(), units.height()));
  label->setFont(LabelFont());
  label->setAlignment(alignment);
  // No background of its own: the cloth shows through around the text.
  label->setAutoFillBackground(false);
  // Change a copy and set it back: palette() gives a const reference, and starting from it keeps
  // the label's other colours.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, kLabelYellow);
  label->setPalette(palette);
  return label;
}

// In the dialog font, yellow on the cloth; hidden until there is something
// to say.
QLabel* MakeSmallYellowLabel(QWidget* window, int id, const QRect& units, Qt::Alignment alignment) {
  auto* label = new QLabel(window);
  SetControlId(label, id);
  label->setGeometry(DialogRect(units.x(), units.y(), units.width(), units.height()));
  // Callers pass only the horizontal part of the alignment; the vertical centring is added here.
  label->setAlignment(alignment | Qt::AlignVCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, kLabelYellow);
  label->setPalette(palette);
  label->hide();
  return label;
}

// Places the button in the bottom row, at y 370 and 50 by 18 units. A button that belongs
// elsewhere is moved afterwards and keeps this size.
QPushButton* MakeButton(QWidget* window, int id, const QString& text, int x) {
  auto* button = new QPushButton(text, window);
  SetControlId(button, id);
  button->setGeometry(DialogRect(x, 370, 50, 18));
  button->setAutoDefault(true);  // Enter presses the button that has the focus
  button->setDefault(false);
  return button;
}

}  // namespace

// Half of 32 pixels is 16, and 14 / 16 is 87.5 percent; setStretch takes whole percents, hence 88.
QFont LabelFont() {
  QFont font(QString::fromLatin1(art::kCjkFontFamily));
  font.setPixelSize(32);
  font.setWeight(QFont::Medium);
  // A Chinese face's digits are about half its height wide; 14 of 32 pixels
  // asks for seven eighths of that.
  font.setStretch(88);
  return font;
}

// No control here is given this font: the buttons and small labels set none of their own, so they
// follow the window's.
QFont DialogFont() {
  QFont font(QString::fromLatin1(art::kCjkFontFamily));
  font.setPixelSize(16);
  return font;
}

TrainWindowControls BuildTrainWindowControls(QWidget* window, const PictureStore& pictures,
                                             const QString& bannerText) {
  TrainWindowControls c;

  c.banner = MakeYellowLabel(window, kBannerId, QRect(7, 7, 662, 22), Qt::AlignHCenter | Qt::AlignVCenter);
  c.banner->setText(bannerText);

  for (int i = 0; i < kHandSlots; ++i)
    c.hand[i] = MakePicture(window, kFirstHandSlotId + i, 28 + 44 * i, 35, pictures,
                            pictures.LargeTileId(1), false);

  c.paletteFrame = new QFrame(window);
  SetControlId(c.paletteFrame, kPaletteFrameId);
  c.paletteFrame->setGeometry(DialogRect(13, 116, 159, 286));
  c.paletteFrame->setFrameShape(QFrame::Box);
  c.paletteFrame->setFrameShadow(QFrame::Plain);
  // A plain frame is drawn in the foreground colour, so `color` tints its line. The palette tiles
  // are children of the window, not of this frame, so the style sheet doesn't reach them.
  c.paletteFrame->setStyleSheet(QStringLiteral("QFrame { color: rgb(160, 210, 186); }"));
  // The frame is made first so that the tiles lie above it. kPalette must not have more entries
  // than the 34 places of c.palette.
  for (size_t i = 0; i < kPalette.size(); ++i) {
    const PaletteEntry& entry = kPalette[i];
    c.palette[i] = MakePicture(window, entry.id, entry.x, entry.y, pictures,
                               pictures.SmallTileId(entry.kind), true);
    c.palette[i]->setAccessibleName(SpokenTileName(entry.kind));
  }

  c.firstRowPanel = MakePicture(window, kFirstRowPanelId, 192, 125, pictures, kRowPanelPicture, true);
  c.secondRowPanel = MakePicture(window, kSecondRowPanelId, 192, 285, pictures, kRowPanelPicture, true);
  // Ids of the kept tiles run on from the first id of their row; the discard has an id of its own.
  const int rowFirstIds[2] = {kFirstRowId, kSecondRowId};
  const int rowDiscardIds[2] = {kFirstRowDiscardId, kSecondRowDiscardId};
  const int rowY[2] = {140, 300};
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < kRowKeptTiles; ++i)
      c.rows[row][i] = MakePicture(window, rowFirstIds[row] + i, 200 + 30 * i, rowY[row], pictures,
                                   pictures.SmallTileId(1), false);
    // Index kRowKeptTiles is the discard, as ShowRow expects. The last kept tile stands at 200 +
    // 30 * 12 = 560, so x 613 leaves a wider gap than the usual step of 30.
    c.rows[row][kRowKeptTiles] =
        MakePicture(window, rowDiscardIds[row], 613, rowY[row], pictures, pictures.SmallTileId(1), false);
  }

  // Reaches down to 199 + 25 = 224, past the top of the positions at 220, so it has to be made
  // before them.
  c.results[0] = MakeYellowLabel(window, kFirstResultId, QRect(380, 199, 150, 25),
                                 Qt::AlignHCenter | Qt::AlignTop);
  c.results[1] = MakeYellowLabel(window, kSecondResultId, QRect(380, 260, 148, 25),
                                 Qt::AlignHCenter | Qt::AlignTop);

  for (int q = 0; q < kQuizChoices; ++q) {
    c.letters[q] = MakePicture(window, kFirstLetterId + q, kChoiceX[q], 196, pictures,
                               kFirstLetterPicture + q, false);
    c.marks[q] = MakePicture(window, kFirstMarkId + q, kChoiceX[q], 258, pictures, kCrossPicture, false);
  }
  for (int p = 0; p < kPositions; ++p)
    c.positions[p] = MakePicture(window, kPositionIds[p], kPositionX[p], 220, pictures,
                                 pictures.SmallTileId(1), false);

  // Until ShowRuleToggles is called, the pictures say chow forbidden and win on discard allowed.
  c.chowToggle = MakePicture(window, kChowToggleId, 220, 365, pictures, kChowForbiddenPicture, true);
  c.winOnDiscardToggle =
      MakePicture(window, kWinOnDiscardToggleId, 300, 365, pictures, kDiscardWinAllowedPicture, true);
  // Under "全部分析", on the cloth between the two rows.
  c.wildButton = MakeButton(window, kWildButtonId, {}, 600);
  // MakeButton put it at y 370, where the compute button goes too; only the corner moves. Its text
  // stays empty until ShowWildTile sets it.
  c.wildButton->move(DialogRect(600, 252, 50, 18).topLeft());
  c.deadCount = MakeSmallYellowLabel(window, kDeadCountId, QRect(488, 222, 104, 14), Qt::AlignLeft);
  // Pictures and frames have no text for a screen reader to read, so they get names here. These
  // are free functions without tr(), so the translation context is spelled out.
  c.paletteFrame->setAccessibleName(QCoreApplication::translate("TrainWindowControls", "牌库"));
  c.firstRowPanel->setAccessibleName(QCoreApplication::translate("TrainWindowControls", "打法一"));
  c.secondRowPanel->setAccessibleName(QCoreApplication::translate("TrainWindowControls", "打法二"));
  c.chowToggle->setAccessibleName(QCoreApplication::translate("TrainWindowControls", "吃牌规则"));
  c.winOnDiscardToggle->setAccessibleName(QCoreApplication::translate("TrainWindowControls", "点炮胡规则"));
  for (int q = 0; q < kQuizChoices; ++q) c.letters[q]->setAccessibleName(QString(QChar(u'A' + q)));

  c.progressText = MakeSmallYellowLabel(window, kProgressTextId, QRect(365, 361, 102, 11), Qt::AlignHCenter);
  c.progressBar = new QProgressBar(window);
  SetControlId(c.progressBar, kProgressBarId);
  c.progressBar->setGeometry(DialogRect(365, 374, 102, 12));
  // The words belong in progressText above the bar, so the bar draws no percentage of its own.
  c.progressBar->setTextVisible(false);
  c.progressBar->hide();

  c.quizButton = MakeButton(window, kQuizButtonId, QCoreApplication::translate("TrainWindowControls", "百万题库"), 473);
  c.clearButton = MakeButton(window, kClearButtonId, QCoreApplication::translate("TrainWindowControls", "清空牌局"), 540);
  c.computeButton = MakeButton(window, kComputeButtonId, QCoreApplication::translate("TrainWindowControls", "AI计算"), 600);
  // On the free cloth right of the results, in the column of "AI计算", so
  // every control of the window stays where it was.
  c.analyseButton = MakeButton(window, kAnalyseButtonId, QCoreApplication::translate("TrainWindowControls", "全部分析"), 600);
  // Ends at 230 + 18 = 248, four units above the wild tile button at 252.
  c.analyseButton->move(DialogRect(600, 230, 50, 18).topLeft());
  return c;
}

}  // namespace velmora::train
