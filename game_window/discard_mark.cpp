/*
 * Draws the frame as a widget of its own laid over the tile. Mark copies the tile's geometry once,
 * so it must be called again when the tile moves.
 */
#include "game_window/discard_mark.h"

#include <QPainter>

namespace velmora::zandor {

namespace {

// Unlike the keyboard's yellow selection, and bright on the green cloth.
const QColor kMarkColour(235, 40, 40);

}  // namespace

DiscardMark::DiscardMark(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("lastDiscardMark"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void DiscardMark::Mark(const QWidget& tile) {
  // At width 3 the mark reaches 2 pixels past each edge, so a 40 pixel tile gets a 44 pixel mark.
  setGeometry(tile.geometry().adjusted(-kWidth + 1, -kWidth + 1, kWidth - 1, kWidth - 1));
  show();
  raise();
}

void DiscardMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kMarkColour, kWidth));
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on its path; an inset of 1.5 keeps the whole stroke inside the widget.
  const qreal inset = kWidth / 2.0;
  painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 3, 3);
}

}  // namespace velmora::zandor
