// A hand's result on the table: how it was won (自摸, or who dealt in with
// 点炮) and on which tile, the multiplier with each of its reasons (清一色
// ×8, 混一色 ×4, 碰碰胡 ×2, the dealer's double), the winner's whole hand
// with its melds and the winning tile set apart; for a draw, 流局 and why.
// After a match's last hand, the standings too (match_summary.h).
//
// The panel lies over the middle of the table, around the centre square,
// whose result title and score lines stay on top of it; a click on it folds
// it away until the next result.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <vector>

#include "game/events.h"
#include "game/game_state.h"
#include "game/scoring.h"

class QLabel;

namespace velmora::zandor {

// "自摸 六条" or "西家点炮 六条".
QString HowWonText(int winner, int discarder, TileCode tile);
// "倍数 ×16：清一色 ×8，碰碰胡 ×2" and the dealer's part: "庄家加倍 ×2" when a
// win on a discard involves the dealer, "庄家自摸，三家各付双倍" or "庄家付双倍"
// after a self-draw; "倍数 ×1：平胡" with no reason at all.
QString MultiplierText(const MultiplierParts& parts, const GameState& state, int winner, int discarder);
// Why nobody won: the wall ran out, or a discard row was full.
QString DrawReasonText(const GameState& state);

// The winner's tiles in groups, as the panel draws them: the concealed
// tiles, the winning tile, then each meld.
struct WinningHand {
  std::vector<TileCode> concealed;
  TileCode winningTile = kNoTile;
  std::vector<std::vector<TileCode>> melds;
};
// From the table as the Win event finds it: after a self-draw the winning
// tile is the fresh one, after a discard it is still on the discarder's row.
WinningHand WinningHandOf(const GameState& state, const GameEvent& win);

class ResultPanel : public QWidget {
 public:
  using TilePicture = std::function<const QPixmap&(TileCode)>;
  ResultPanel(QWidget* parent, TilePicture picture);

  // A win (the Win event) or a draw (ExhaustiveDraw), read from the state
  // before the next deal.
  void ShowResult(const GameState& state, const GameEvent& event);
  // Below the hand: the match's standings and what it did to the user's
  // record (empty: none, as after hands 1 to 7).
  void SetStandings(const QString& text);

  QString HowText() const;
  QString ReasonText() const;
  QString StandingsText() const;
  const WinningHand& hand() const { return hand_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Place();

  TilePicture picture_;
  QLabel* how_;
  QLabel* reasons_;
  QLabel* standings_;
  WinningHand hand_;
  bool win_ = false;
};

}  // namespace velmora::zandor
