// The frame drawn around the tile the keyboard has selected (the game's
// hand, the training tool's palette). It lies over the tile and lets every
// click through to it.
#pragma once

#include <QWidget>

namespace velmora::ui {

class SelectionFrame : public QWidget {
 public:
  // The width of the frame's line; the frame reaches this far around the tile.
  static constexpr int kWidth = 3;

  explicit SelectionFrame(QWidget* parent);

  // Frames `tile` (a sibling of the frame) and shows the frame above it.
  void Frame(const QWidget& tile);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmora::ui
