/*
 * A mouse-transparent overlay that stays hidden until Frame places it around a sibling tile.
 */
#include "ui/selection_frame.h"

#include <QPainter>

namespace velmora::ui {

// The default yellow is bright against the green cloth and the ivory faces
// alike.
SelectionFrame::SelectionFrame(QWidget* parent, const QColor& colour) : QWidget(parent), colour_(colour) {
  setObjectName(QStringLiteral("selectionFrame"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void SelectionFrame::Frame(const QWidget& tile) {
  // Both widgets share a parent, so their coordinates match; a 50 x 66 tile gets a 56 x 72 frame.
  setGeometry(tile.geometry().adjusted(-kWidth, -kWidth, kWidth, kWidth));
  show();
  raise();
}

void SelectionFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour_, kWidth));
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on its path, so the path moves in by half the line width, 1.5, to keep the
  // outer edge from being clipped.
  const qreal inset = kWidth / 2.0;
  painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 5, 5);
}

}  // namespace velmora::ui
