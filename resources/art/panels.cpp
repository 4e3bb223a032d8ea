/*
 * Paints three flat pictures from back to front onto opaque images: a shaded ground first, then
 * the pattern or inner surface, then frames, highlights or text. Each function makes its own image
 * and painter, so none depends on another having run. Measures such as the frame inset and the rim
 * scale with the requested size but have a lower bound, which keeps them visible in small
 * pictures.
 */
#include "art/panels.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "art/art_colours.h"
#include "art/cjk_glyph.h"

namespace velmora::art {
namespace {

const QColor kSquareDeep{14, 34, 86};
const QColor kSquareGlow{34, 66, 142};
const QColor kLattice{52, 92, 170};
const QColor kFrame{118, 170, 236};

const QColor kWoodLight{176, 122, 66};
const QColor kWoodDark{104, 62, 28};
const QColor kFelt{0, 108, 74};

}  // namespace

QImage CentreSquareImage(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QRectF all(image.rect());

  // At 180 x 180 the radius is 126, just short of the 127.3 from centre to corner, so the deep
  // blue is reached almost exactly in the corners.
  QRadialGradient glow(all.center(), std::max(all.width(), all.height()) * 0.7);
  glow.setColorAt(0.0, kSquareGlow);
  glow.setColorAt(1.0, kSquareDeep);
  painter.fillRect(all, glow);

  // A faint diagonal lattice, like the pattern of a silk cloth.
  const double step = std::max(8.0, all.width() / 12.0);
  QColor lattice = kLattice;
  lattice.setAlpha(70);
  painter.setPen(QPen(lattice, 1.0));
  // Starts one height left of the picture, since each line moves as far sideways as it goes down;
  // starting at 0 would leave a triangle bare in each direction. A width of 180 gives a step of
  // 15.
  for (double d = -all.height(); d < all.width(); d += step) {
    painter.drawLine(QPointF(d, 0), QPointF(d + all.height(), all.height()));
    painter.drawLine(QPointF(d, all.height()), QPointF(d + all.height(), 0));
  }

  // Double frame with small squares at the corners.
  const double outer = std::max(3.0, all.width() * 0.025);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kFrame, 2.0));
  const QRectF frame = all.adjusted(outer, outer, -outer, -outer);
  painter.drawRect(frame);
  painter.setPen(QPen(kFrame.darker(130), 1.0));
  const QRectF inner = frame.adjusted(outer, outer, -outer, -outer);
  painter.drawRect(inner);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kFrame);
  const double corner = outer * 1.6;
  for (const QPointF& p :
       {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()}) {
    // Save and restore keep one corner's shift and turn from adding to the next.
    painter.save();
    painter.translate(p);
    painter.rotate(45);
    painter.drawRect(QRectF(-corner / 2, -corner / 2, corner, corner));
    painter.restore();
  }
  return image;
}

QImage RowPanelImage(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colours::kTableCloth);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QRectF all = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  // A panel 100 high gets 99 * 0.07 = 6.93. The lower limit of 4 makes the radius at least 6, so
  // the highlight's radius - 1 stays positive.
  const double rim = std::clamp(all.height() * 0.07, 4.0, 10.0);
  const double radius = rim * 1.5;

  QLinearGradient wood(all.topLeft(), all.bottomLeft());
  wood.setColorAt(0.0, kWoodLight);
  wood.setColorAt(1.0, kWoodDark);
  painter.setPen(QPen(kWoodDark.darker(150), 1.0));
  painter.setBrush(wood);
  painter.drawRoundedRect(all, radius, radius);

  const QRectF felt = all.adjusted(rim, rim, -rim, -rim);
  QLinearGradient feltShade(felt.topLeft(), felt.bottomLeft());
  feltShade.setColorAt(0.0, kFelt.darker(125));  // the rim's shadow falls on the top of the felt
  feltShade.setColorAt(0.12, kFelt);
  feltShade.setColorAt(1.0, kFelt.lighter(108));
  painter.setPen(QPen(kWoodDark.darker(140), 1.0));
  painter.setBrush(feltShade);
  // Drawn over the wood, which fills the whole panel, so that a strip as wide as the rim stays
  // visible around it.
  painter.drawRoundedRect(felt, radius * 0.5, radius * 0.5);

  painter.setPen(QPen(QColor(255, 230, 180, 110), 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(all.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
  return image;
}

QImage ToggleCaptionImage(QSize size, const QString& caption, const QColor& ink) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colours::kTableCloth);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  // Right and bottom give up an extra pixel so that the shadow, shifted by 1, still fits in the
  // image.
  const QRectF all = QRectF(image.rect()).adjusted(0.5, 0.5, -1.5, -1.5);
  const double radius = all.height() * 0.22;

  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 70));
  painter.drawRoundedRect(all.translated(1, 1), radius, radius);

  QLinearGradient plaque(all.topLeft(), all.bottomLeft());
  plaque.setColorAt(0.0, colours::kFaceLight);
  plaque.setColorAt(1.0, colours::kFaceShade);
  painter.setPen(QPen(ink.darker(120), 1.5));
  painter.setBrush(plaque);
  painter.drawRoundedRect(all, radius, radius);

  // The side inset equals the corner radius. On a 100 x 32 plaque, four Chinese characters get
  // 84.8 / 4 = 21.2 pixels each, less than the 26 of height, so the width sets their size.
  const QRectF text = all.adjusted(all.height() * 0.22, 2, -all.height() * 0.22, -2);
  if (IsLatinText(caption))
    DrawFittedLatinText(painter, text, caption, ink);
  else
    DrawCentredText(painter, text, caption, ink, 0.96);
  return image;
}

}  // namespace velmora::art
