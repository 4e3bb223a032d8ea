// The mark on the last tile thrown: a red frame around it, on the table for
// as long as that tile lies there, so that the tile a claim is about (and
// the last tile played) can always be found at a glance.
#pragma once

#include <QWidget>

namespace velmora::zandor {

class DiscardMark : public QWidget {
 public:
  static constexpr int kWidth = 3;

  explicit DiscardMark(QWidget* parent);

  // Frames `tile` (a sibling of the mark) and lies above it.
  void Mark(const QWidget& tile);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmora::zandor
