// The table of a replayed hand with every hand open: for each seat its
// concealed tiles, its melds and its discard row, the seat to move marked.
// It only paints the GameState it is given.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

#include "game/game_state.h"

namespace velmora::zandor {

class ReplayBoard : public QWidget {
  Q_OBJECT

 public:
  // `face`: the upright face picture of a tile kind.
  explicit ReplayBoard(std::function<const QPixmap&(TileCode)> face, QWidget* parent = nullptr);

  // Shows `state`; `highlightSeat` (-1 for none) is drawn as the seat to move,
  // `caption` names the moment.
  void Show(const GameState& state, int highlightSeat, const QString& caption);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<const QPixmap&(TileCode)> face_;
  GameState state_;
  int highlightSeat_ = -1;
  QString caption_;
};

}  // namespace velmora::zandor
