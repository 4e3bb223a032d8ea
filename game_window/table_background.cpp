#include "game_window/table_background.h"

#include <QPainter>
#include <QPolygon>

namespace velmora::zandor {

void PaintTableBackground(QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(0, 0, 1050, 700, kTableColour);
  // The left panel, from (2, 2) to (228, 698) exclusive of its far corner.
  painter.fillRect(QRect(QPoint(2, 2), QPoint(227, 697)), kPanelColour);

  // A wide solid pen has round ends and joins.
  painter.setPen(QPen(kFrameColour, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const QPolygon frame({QPoint(2, 2), QPoint(2, 698), QPoint(1048, 698), QPoint(1048, 2), QPoint(2, 2)});
  painter.drawPolyline(frame);
  painter.drawLine(QPoint(228, 2), QPoint(228, 698));

  // Four lines around the centre square, each running on past one corner.
  painter.setPen(QPen(kCentreLineColour, 1));
  painter.drawLine(QPoint(544, 231), QPoint(544, 538));
  painter.drawLine(QPoint(420, 231), QPoint(734, 231));
  painter.drawLine(QPoint(734, 114), QPoint(734, 418));
  painter.drawLine(QPoint(544, 418), QPoint(856, 418));
  painter.restore();
}

}  // namespace velmora::zandor
