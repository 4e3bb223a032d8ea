// The training window as the hand editor's view (EditorView): the hand,
// the positions and the dead tiles, the rule toggles, the quiz's letters and
// marks, drawn as the editor asks.
#include "train/train_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyleHints>

#include "train/analysis_panel.h"

namespace velmora::train {

void CtrainDlg::ShowHand(const TileList& kinds) {
  for (int i = 0; i < kHandSlots; ++i) {
    PictureControl* slot = controls_.hand[i];
    if (i < static_cast<int>(kinds.size())) {
      const int id = pictures_.LargeTileId(kinds[i]);
      slot->SetPicture(id, pictures_.Picture(id));
      slot->setAccessibleName(SpokenTileName(kinds[i]));
      slot->show();
    } else {
      slot->hide();
    }
  }
  PositionChanged();
  FollowAnalysis();
}

void CtrainDlg::ShowRow(int row, const TileList& kept, TileCode discard) {
  auto& tiles = controls_.rows[row];
  if (discard == kNoTile) {
    for (PictureControl* tile : tiles) tile->hide();
    return;
  }
  for (int i = 0; i <= kRowKeptTiles; ++i) {
    const TileCode kind = i < kRowKeptTiles ? (i < static_cast<int>(kept.size()) ? kept[i] : kNoTile) : discard;
    if (kind == kNoTile) {
      tiles[i]->hide();
      continue;
    }
    const int id = pictures_.SmallTileId(kind);
    tiles[i]->SetPicture(id, pictures_.Picture(id));
    tiles[i]->setAccessibleName(SpokenTileName(kind));
    tiles[i]->show();
  }
}

void CtrainDlg::ShowPositions(const std::array<TileCode, 8>& kinds, int deadTiles) {
  for (int p = 0; p < kPositions; ++p) {
    PictureControl* position = controls_.positions[p];
    if (kinds[p] == kNoTile) {
      position->hide();
      continue;
    }
    const int id = pictures_.SmallTileId(kinds[p]);
    position->SetPicture(id, pictures_.Picture(id));
    position->setAccessibleName(SpokenTileName(kinds[p]));
    position->show();
  }
  // The first eight dead tiles stand on the positions; the count tells how
  // many more there are.
  controls_.deadCount->setVisible(deadTiles > kPositions);
  controls_.deadCount->setText(tr("死牌共%1张").arg(deadTiles));
  PositionChanged();
  FollowAnalysis();  // the dead tiles, or a quiz's choices in their places
}

void CtrainDlg::ClearResults() {
  // The labels have no background: Qt repaints the cloth under them.
  for (QLabel* result : controls_.results) result->clear();
  for (int row = 0; row < 2; ++row) ShowWinningTiles(explain_, row, {}, pictures_);
}

void CtrainDlg::ShowRuleToggles(bool chowAllowed, bool discardWinAllowed) {
  const int chow = chowAllowed ? kChowAllowedPicture : kChowForbiddenPicture;
  const int win = discardWinAllowed ? kDiscardWinAllowedPicture : kDiscardWinForbiddenPicture;
  controls_.chowToggle->SetPicture(chow, pictures_.Picture(chow));
  controls_.winOnDiscardToggle->SetPicture(win, pictures_.Picture(win));
  FollowAnalysis();
}

void CtrainDlg::ShowWildTile(WildTile wild) {
  const QString kind = wild == kRedDragon ? tr("中") : wild == kWhiteDragon ? tr("白") : tr("无");
  controls_.wildButton->setText(tr("万能牌：%1").arg(kind));
  controls_.wildButton->setAccessibleName(tr("万能牌规则：%1").arg(kind));
  FollowAnalysis();
}

void CtrainDlg::ShowQuizLetters(bool shown) {
  for (PictureControl* letter : controls_.letters) letter->setVisible(shown);
  // The explanations belong to the problem: they go when it is left.
  if (!shown) {
    HideExplanations(quizPanel_);
    ShowQuizReason(explain_, {});
    shownOffer_.reset();
    session_->Left();
  }
}

void CtrainDlg::ShowAnswerMark(int choice, AnswerMark mark) {
  PictureControl* control = controls_.marks[choice];
  if (mark == AnswerMark::None) {
    control->hide();
    return;
  }
  const int id = mark == AnswerMark::Tick ? kTickPicture : kCrossPicture;
  control->SetPicture(id, pictures_.Picture(id));
  control->setAccessibleName(mark == AnswerMark::Tick ? tr("对") : tr("错"));
  control->show();
}

void CtrainDlg::StartClickTimer() {
  // A click is known to be lone only once no second click can follow it:
  // wait the desktop's own double-click interval, so that a slow
  // double-click never also puts the tile in the hand.
  clickTimer_.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void CtrainDlg::StopClickTimer() { clickTimer_.stop(); }

}  // namespace velmora::train
