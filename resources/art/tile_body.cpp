#include "art/tile_body.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "art/art_colours.h"

namespace velmora::art {
namespace {

// Thickness of the visible layers: about a tenth of the picture's height,
// which reads as depth without eating the face of the small seat pictures.
int Thickness(int height) { return std::clamp(static_cast<int>(std::lround(height * 0.09)), 3, 9); }

double CornerRadius(const QRectF& r) {
  return std::clamp(std::min(r.width(), r.height()) * 0.11, 2.0, 8.0);
}

void FillLayer(QPainter& painter, const QRectF& r, const LayerColours& colours, const QColor& rim) {
  QLinearGradient gradient(r.topLeft(), r.bottomRight());
  gradient.setColorAt(0.0, colours.light);
  gradient.setColorAt(1.0, colours.shade);
  const double radius = CornerRadius(r);
  painter.setPen(QPen(rim, 1.0));
  painter.setBrush(gradient);
  painter.drawRoundedRect(r, radius, radius);
}

}  // namespace

TileLayers FaceUpLayers() {
  return {{colours::kFaceLight, colours::kFaceShade},
          {colours::kSideLight, colours::kSideShade},
          {colours::kBackLight, colours::kBackShade},
          false,
          0.4};
}

TileLayers FaceDownLayers() {
  return {{colours::kBackLight, colours::kBackShade},
          {colours::kBackShade, colours::kBackRim},
          {colours::kSideLight, colours::kSideShade},
          true,
          0.6};
}

TileLayers StandingBackLayers() {
  return {{colours::kBackLight, colours::kBackShade},
          {colours::kSideLight, colours::kSideShade},
          {colours::kSideShade, colours::kSideShade.darker(120)},
          true,
          0.4};
}

QRectF DrawTileBody(QPainter& painter, const QRect& rect, const TileLayers& layers) {
  painter.save();
  // Antialiased rims may spill a fraction of a pixel past the rectangle.
  painter.setClipRect(rect, Qt::IntersectClip);
  painter.fillRect(rect, colours::kTableCloth);
  painter.setRenderHint(QPainter::Antialiasing, true);

  const int depth = Thickness(rect.height());
  const int bottomBand = std::max(1, static_cast<int>(std::lround(depth * layers.bottomShare)));
  // Half-pixel insets keep one-pixel outlines on whole pixels.
  const QRectF whole = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
  const QRectF middle = whole.adjusted(0, 0, 0, -bottomBand);
  const QRectF top = whole.adjusted(0, 0, 0, -depth);

  FillLayer(painter, whole, layers.bottom, colours::kOutline);
  FillLayer(painter, middle, layers.middle, layers.middle.shade.darker(140));
  FillLayer(painter, top, layers.top, layers.top.shade.darker(150));

  // A thin highlight inside the top rim gives the rounded edge its shine.
  const double radius = CornerRadius(top);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
  painter.drawRoundedRect(top.adjusted(1, 1, -1, -1), radius - 1, radius - 1);

  if (layers.embossTop) {
    // The carved frame of a tile back: a darker groove with a light lip.
    const double inset = std::max(3.0, std::min(top.width(), top.height()) * 0.14);
    const QRectF groove = top.adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(layers.top.shade.darker(130), 1.0));
    painter.drawRoundedRect(groove, radius * 0.6, radius * 0.6);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
    painter.drawRoundedRect(groove.translated(1, 1), radius * 0.6, radius * 0.6);
  }
  painter.restore();
  return top;
}

QRect MotifArea(const QRectF& face) {
  const double margin = std::max(2.0, std::min(face.width(), face.height()) * 0.075);
  const QRectF inner = face.adjusted(margin, margin, -margin, -margin);
  return QRect(static_cast<int>(std::ceil(inner.left())), static_cast<int>(std::ceil(inner.top())),
               static_cast<int>(std::floor(inner.width())),
               static_cast<int>(std::floor(inner.height())));
}

}  // namespace velmora::art
