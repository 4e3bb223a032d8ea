// The frame drawn around a tile: the one the keyboard has selected (the
// game's hand, the training tool's palette), or the game table's last
// discard. It lies over the tile and lets every click through to it.
#pragma once

#include <QColor>
#include <QWidget>

namespace velmora::ui {

class SelectionFrame : public QWidget {
 public:
  // The width of the frame's line; the frame reaches this far around the tile.
  static constexpr int kWidth = 3;

  // Yellow, the keyboard's selection, unless another colour is given
  // (the table's red mark on the last discard).
  explicit SelectionFrame(QWidget* parent, const QColor& colour = QColor(255, 214, 0));

  // Frames `tile` (a sibling of the frame) and shows the frame above it.
  void Frame(const QWidget& tile);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
};

}  // namespace velmora::ui
