// Every control of the training window, made at its place and with its id
// and start picture. The window (CtrainDlg) only wires and updates them.
#pragma once

#include <QFont>
#include <array>

#include "train/control_ids.h"
#include "train/picture_control.h"

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace velmora::train {

class PictureStore;

// The window's client size in dialog units.
inline constexpr int kWindowWidthUnits = 676;
inline constexpr int kWindowHeightUnits = 407;

struct TrainWindowControls {
  QLabel* banner = nullptr;
  QFrame* paletteFrame = nullptr;
  std::array<PictureControl*, 34> palette{};  // in the order of kPalette
  std::array<PictureControl*, kHandSlots> hand{};
  PictureControl* firstRowPanel = nullptr;
  PictureControl* secondRowPanel = nullptr;
  // [row][0..12] kept tiles, [row][13] the discard set apart.
  std::array<std::array<PictureControl*, kRowKeptTiles + 1>, 2> rows{};
  std::array<QLabel*, 2> results{};
  std::array<PictureControl*, kQuizChoices> letters{};
  std::array<PictureControl*, kPositions> positions{};
  std::array<PictureControl*, kQuizChoices> marks{};
  PictureControl* chowToggle = nullptr;
  PictureControl* winOnDiscardToggle = nullptr;
  // The wild tile of the computations ("万能牌：无/中/白"); a click moves
  // it on.
  QPushButton* wildButton = nullptr;
  // Beside the positions, when there are more dead tiles than positions.
  QLabel* deadCount = nullptr;
  QPushButton* quizButton = nullptr;
  QPushButton* clearButton = nullptr;
  QPushButton* computeButton = nullptr;
  QPushButton* analyseButton = nullptr;
  QLabel* progressText = nullptr;
  QProgressBar* progressBar = nullptr;
};

// The font of the banner and the two result labels: a 32-pixel Chinese face
// narrowed to the 14-pixel character width of the window's design.
QFont LabelFont();
// The font of the buttons and every other text: a Chinese face at the
// height the dialog units were chosen for (a unit is about an eighth of
// the character cell).
QFont DialogFont();

// What a screen reader says for a tile picture: the kind's name ("五万"),
// empty for no tile.
QString SpokenTileName(TileCode kind);

// Makes every control on `window` in its start state: the banner, palette,
// panels, toggles, buttons and empty results shown; the hand, rows,
// positions, letters, marks and progress hidden.
TrainWindowControls BuildTrainWindowControls(QWidget* window, const PictureStore& pictures,
                                             const QString& bannerText);

}  // namespace velmora::train
