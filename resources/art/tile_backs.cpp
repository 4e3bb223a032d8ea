#include "art/tile_backs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "art/art_colours.h"
#include "art/tile_body.h"

namespace velmora::art {

void DrawFaceDownTile(QPainter& painter, const QRect& rect) {
  DrawTileBody(painter, rect, FaceDownLayers());
}

void DrawStandingTileBack(QPainter& painter, const QRect& rect) {
  DrawTileBody(painter, rect, StandingBackLayers());
}

void DrawStandingTileEdge(QPainter& painter, const QRect& rect, StandingFace face) {
  painter.save();
  painter.setClipRect(rect, Qt::IntersectClip);
  painter.fillRect(rect, colours::kTableCloth);
  painter.setRenderHint(QPainter::Antialiasing, true);

  const QRectF whole = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
  const double radius = std::clamp(whole.width() * 0.2, 2.0, 6.0);
  // The tile's side facing the user shows as a band along the bottom, as
  // thick as on the lying tiles of the same height.
  const double band = std::clamp(std::round(whole.height() * 0.1), 3.0, 8.0);
  const double ivoryShare = 0.42;  // the face layer is a little thinner than the back
  const double ivoryWidth = std::round(whole.width() * ivoryShare);
  const bool ivoryOnLeft = face == StandingFace::Left;

  QPainterPath outline;
  outline.addRoundedRect(whole, radius, radius);
  painter.save();
  painter.setClipPath(outline, Qt::IntersectClip);

  const QRectF ivory =
      ivoryOnLeft ? QRectF(whole.left(), whole.top(), ivoryWidth, whole.height())
                  : QRectF(whole.right() - ivoryWidth, whole.top(), ivoryWidth, whole.height());
  const QRectF back =
      ivoryOnLeft ? QRectF(ivory.right(), whole.top(), whole.width() - ivoryWidth, whole.height())
                  : QRectF(whole.left(), whole.top(), whole.width() - ivoryWidth, whole.height());

  // Top edges, lit from above, shaded across like a rounded edge.
  QLinearGradient ivoryShade(ivory.topLeft(), ivory.topRight());
  ivoryShade.setColorAt(0.0, ivoryOnLeft ? colours::kFaceShade : colours::kFaceLight);
  ivoryShade.setColorAt(1.0, ivoryOnLeft ? colours::kFaceLight : colours::kFaceShade);
  painter.fillRect(ivory, ivoryShade);
  QLinearGradient backShade(back.topLeft(), back.topRight());
  backShade.setColorAt(0.0, ivoryOnLeft ? colours::kBackLight : colours::kBackShade);
  backShade.setColorAt(1.0, ivoryOnLeft ? colours::kBackShade : colours::kBackLight);
  painter.fillRect(back, backShade);

  // The side facing the user.
  const QRectF side(whole.left(), whole.bottom() - band, whole.width(), band);
  painter.fillRect(side.intersected(ivory), colours::kSideShade);
  painter.fillRect(side.intersected(back), colours::kBackShade.darker(130));

  // The seam between the two layers and a shine along the top.
  painter.restore();
  painter.setPen(QPen(colours::kBackRim, 1.0));
  const double seam = ivoryOnLeft ? ivory.right() : ivory.left();
  painter.drawLine(QPointF(seam, whole.top() + 1), QPointF(seam, whole.bottom() - 1));
  painter.setPen(QPen(QColor(0, 0, 0, 60), 1.0));
  painter.drawLine(QPointF(whole.left() + 1, side.top()), QPointF(whole.right() - 1, side.top()));
  painter.setPen(QPen(QColor(255, 255, 255, 140), 1.0));
  painter.drawLine(QPointF(whole.left() + radius, whole.top() + 1),
                   QPointF(whole.right() - radius, whole.top() + 1));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colours::kOutline, 1.0));
  painter.drawRoundedRect(whole, radius, radius);
  painter.restore();
}

}  // namespace velmora::art
