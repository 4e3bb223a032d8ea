#include "art/round_badges.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "art/art_colours.h"
#include "art/cjk_glyph.h"

namespace velmora::art {
namespace {

QImage ClothCanvas(int size) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(colours::kTableCloth);
  return image;
}

// The disc of a badge, lit from the upper left, with a rim of rimWidth.
// Returns the disc inside the rim.
QRectF DrawDisc(QPainter& painter, int size, const QColor& face, const QColor& rim,
                double rimWidth) {
  // With size 40 this spans 0.5 to 39.5. The shadow then covers 2 to 39.5 and the disc 0.5 to 38,
  // so the disc's centre is at 19.25, not 20, and marks must be placed from the returned
  // rectangle.
  const QRectF outer(0.5, 0.5, size - 1.0, size - 1.0);
  // A soft shadow below and right of the disc lifts it off the cloth.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 60));
  painter.drawEllipse(outer.adjusted(1.5, 1.5, 0, 0));

  const QRectF disc = outer.adjusted(0, 0, -1.5, -1.5);
  QRadialGradient rimShade(disc.topLeft() + QPointF(disc.width() * 0.3, disc.height() * 0.3),
                           disc.width());
  rimShade.setColorAt(0.0, rim.lighter(130));
  rimShade.setColorAt(1.0, rim.darker(140));
  painter.setBrush(rimShade);
  painter.drawEllipse(disc);

  const QRectF inner = disc.adjusted(rimWidth, rimWidth, -rimWidth, -rimWidth);
  // The light sits 0.25 of the width from the middle, so the farthest edge is 0.75 away; a radius
  // of 0.8 keeps the shading running right across the face.
  QRadialGradient faceShade(inner.topLeft() + QPointF(inner.width() * 0.35, inner.height() * 0.3),
                            inner.width() * 0.8);
  faceShade.setColorAt(0.0, face.lighter(125));
  faceShade.setColorAt(1.0, face.darker(125));
  painter.setBrush(faceShade);
  painter.drawEllipse(inner);
  return inner;
}

// Draws text centred in box, turned like a seat's tiles. Like the tile
// faces, the text is drawn upright first so that it keeps its hinting.
void DrawTurnedText(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour,
                    double emShare, FaceTurn turn) {
  // Rounded outwards to whole pixels, so the picture is copied without resampling. A quarter turn
  // swaps width and height, so the box has to be square for turned text to cover the same area.
  const QRect area = box.toAlignedRect();
  QImage upright(area.size(), QImage::Format_ARGB32_Premultiplied);
  upright.fill(Qt::transparent);
  {
    QPainter uprightPainter(&upright);
    uprightPainter.setRenderHint(QPainter::TextAntialiasing, true);
    DrawCentredText(uprightPainter, QRectF(upright.rect()), text, colour, emShare);
  }
  painter.drawImage(area.topLeft(), TurnedPicture(upright, turn));
}

QPainter& Prepare(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  return painter;
}

}  // namespace

QImage WindMarkerImage(int size, const QString& wind, FaceTurn turn, bool highlighted) {
  QImage image = ClothCanvas(size);
  QPainter painter(&image);
  Prepare(painter);
  const QColor disc = highlighted ? QColor(226, 52, 40) : QColor(30, 40, 66);
  const QColor rim = highlighted ? colours::kGold : QColor(120, 134, 160);
  const QColor ink = highlighted ? QColor(40, 10, 6) : QColor(248, 240, 216);
  const QRectF inner = DrawDisc(painter, size, disc, rim, std::max(1.5, size * 0.06));
  // The square inside the disc, where a character fits without touching it.
  const double side = inner.width() / std::sqrt(2.0) + inner.width() * 0.1;
  const QRectF box(inner.center().x() - side / 2, inner.center().y() - side / 2, side, side);
  // A character faces its seat as the seat's tiles do; a translated letter
  // stands upright (an upside-down W would read as M).
  DrawTurnedText(painter, box.toAlignedRect(), wind, ink, 1.0, IsLatinText(wind) ? FaceTurn::Upright : turn);
  return image;
}

QImage ClaimBadgeImage(int size, const QString& claim, const QColor& disc) {
  QImage image = ClothCanvas(size);
  QPainter painter(&image);
  Prepare(painter);
  const QRectF inner = DrawDisc(painter, size, disc, colours::kGold, std::max(2.0, size * 0.07));
  const double side = inner.width() * 0.78;
  const QRectF box(inner.center().x() - side / 2, inner.center().y() - side / 2, side, side);
  if (IsLatinText(claim)) {
    // A translated word: across the disc's middle, a third of its height.
    const QRectF band(inner.left() + inner.width() * 0.12, inner.center().y() - inner.height() / 6,
                      inner.width() * 0.76, inner.height() / 3);
    DrawFittedLatinText(painter, band.translated(1, 1), claim, QColor(0, 0, 0, 140));
    DrawFittedLatinText(painter, band, claim, QColor(255, 250, 232));
  } else {
    DrawCentredText(painter, box.translated(1, 1), claim, QColor(0, 0, 0, 140), 0.92);
    DrawCentredText(painter, box, claim, QColor(255, 250, 232), 0.92);
  }
  return image;
}

QImage CrossBadgeImage(int size) {
  QImage image = ClothCanvas(size);
  QPainter painter(&image);
  Prepare(painter);
  const QRectF inner =
      DrawDisc(painter, size, colours::kFaceLight, QColor(190, 40, 40), std::max(1.5, size * 0.06));
  const double arm = inner.width() * 0.26;
  // At size 40 the inner disc is 32.7 wide, so arm is 8.5 and a stroke ends 12 from the centre;
  // the round cap adds 2.6, still inside the radius of 16.35.
  painter.setPen(QPen(colours::kInkRed, std::max(3.0, size * 0.13), Qt::SolidLine, Qt::RoundCap));
  const QPointF c = inner.center();
  painter.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
  painter.drawLine(c + QPointF(arm, -arm), c + QPointF(-arm, arm));
  return image;
}

QImage TickBadgeImage(int size) {
  QImage image = ClothCanvas(size);
  QPainter painter(&image);
  Prepare(painter);
  const QRectF inner =
      DrawDisc(painter, size, colours::kFaceLight, QColor(30, 140, 60), std::max(1.5, size * 0.06));
  const double w = inner.width();
  QPainterPath tick(inner.topLeft() + QPointF(w * 0.22, w * 0.52));
  tick.lineTo(inner.topLeft() + QPointF(w * 0.42, w * 0.72));
  tick.lineTo(inner.topLeft() + QPointF(w * 0.78, w * 0.28));
  // DrawDisc leaves its face gradient set as the brush, and drawPath would fill the tick's open
  // path with it.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colours::kInkGreen, std::max(3.0, size * 0.13), Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
  painter.drawPath(tick);
  return image;
}

QImage LetterBadgeImage(int size, QChar letter) {
  QImage image = ClothCanvas(size);
  QPainter painter(&image);
  Prepare(painter);
  const QRectF inner =
      DrawDisc(painter, size, colours::kGold, colours::kGoldDark, std::max(1.5, size * 0.06));
  // The box is the whole inner disc here, so the 0.72 share alone sets the letter's size.
  DrawCentredText(painter, inner, QString(letter), colours::kInkDark, 0.72, true, TextCentre::Ink);
  return image;
}

}  // namespace velmora::art
