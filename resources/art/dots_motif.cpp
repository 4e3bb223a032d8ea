/*
 * Paints the dots motif for a rank as flat and shaded circles stacked from large to small.
 * DrawDotsMotif sends rank 1 to the medallion; for other ranks it takes a layout from LayoutFor,
 * turns its shares into positions and one common radius, and paints a coin at each place. The
 * circle helpers set brushes but no pen, so they rely on DrawDotsMotif having switched the pen
 * off. Its save and restore keep these changes from the caller.
 */
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "art/art_colours.h"
#include "art/tile_motifs.h"

namespace velmora::art {
namespace {

using colours::ColourOf;
using colours::Ink;

struct DotPlace {
  double x;  // centre, as a share of the area's width
  double y;  // centre, as a share of the area's height
  Ink ink;
};

// The span only views one of the constant tables below, which live as long as the program, so a
// layout can be returned by value without copying places.
struct DotLayout {
  double radiusByWidth;   // radius as a share of the width ...
  double radiusByHeight;  // ... or of the height, whichever is smaller
  std::span<const DotPlace> places;
};

void FillCircle(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
  painter.setBrush(colour);
  painter.drawEllipse(centre, radius, radius);
}

// One coin: coloured rim, ivory ring, coloured core with an ivory eye.
// The rim is lit from the upper left like the tile itself.
void DrawCoin(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
  // The gradient starts up and left of the centre. The lower right edge is about 1.5 radii from
  // that point, beyond the gradient's 1.3, so the darkest tone is reached before the edge.
  QRadialGradient rim(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
  rim.setColorAt(0.0, colour.lighter(135));
  rim.setColorAt(1.0, colour.darker(115));
  painter.setBrush(rim);
  painter.drawEllipse(centre, radius, radius);
  // Smaller discs cover the middle of larger ones, so the order matters. What stays visible is the
  // rim from 0.68 to 1 of the radius, ivory from 0.48, colour from 0.17, and the ivory eye.
  FillCircle(painter, centre, radius * 0.68, colours::kFaceLight);
  FillCircle(painter, centre, radius * 0.48, colour);
  FillCircle(painter, centre, radius * 0.17, colours::kFaceLight);
}

// The 1 of dots: a large medallion with a ring of petals around a red core.
void DrawMedallion(QPainter& painter, QPointF centre, double radius) {
  DrawCoin(painter, centre, radius, colours::kInkBlue);
  // This disc hides the coin's inner rings and leaves just its blue rim, from 0.80 of the radius
  // outwards.
  FillCircle(painter, centre, radius * 0.80, colours::kFaceLight);

  const int petals = 12;
  painter.setBrush(colours::kInkGreen);
  for (int i = 0; i < petals; ++i) {
    // Saved and restored per petal so that turns do not add up: petal 3 is turned 360 * 3 / 12 =
    // 90 degrees from upright and lands at the right.
    painter.save();
    painter.translate(centre);
    painter.rotate(360.0 * i / petals);
    // A petal reaches from 0.47 to 0.77 of the radius, which keeps it between the red core at 0.44
    // and the blue rim at 0.80.
    painter.drawEllipse(QPointF(0, -radius * 0.62), radius * 0.09, radius * 0.15);
    painter.restore();
  }
  QRadialGradient core(centre - QPointF(radius * 0.12, radius * 0.12), radius * 0.5);
  core.setColorAt(0.0, colours::kInkRed.lighter(130));
  core.setColorAt(1.0, colours::kInkRed.darker(110));
  painter.setBrush(core);
  painter.drawEllipse(centre, radius * 0.44, radius * 0.44);
  FillCircle(painter, centre, radius * 0.28, colours::kFaceLight);
  FillCircle(painter, centre, radius * 0.16, colours::kInkBlue);
  FillCircle(painter, centre, radius * 0.06, colours::kFaceLight);
}

using enum Ink;
// Places in these tables are centres as shares of the area, so the motif stretches with it while
// the coins stay round. Moving a place or raising a radius in LayoutFor can make neighbours
// overlap, and then the later entry is on top.
constexpr std::array<DotPlace, 2> kTwo{{{0.5, 0.26, Green}, {0.5, 0.74, Blue}}};
constexpr std::array<DotPlace, 3> kThree{
    {{0.22, 0.18, Blue}, {0.5, 0.5, Red}, {0.78, 0.82, Green}}};
constexpr std::array<DotPlace, 4> kFour{
    {{0.27, 0.25, Blue}, {0.73, 0.25, Green}, {0.27, 0.75, Green}, {0.73, 0.75, Blue}}};
constexpr std::array<DotPlace, 5> kFive{{{0.23, 0.19, Blue},
                                         {0.77, 0.19, Green},
                                         {0.5, 0.5, Red},
                                         {0.23, 0.81, Green},
                                         {0.77, 0.81, Blue}}};
constexpr std::array<DotPlace, 6> kSix{{{0.27, 0.16, Green},
                                        {0.73, 0.16, Green},
                                        {0.27, 0.55, Red},
                                        {0.73, 0.55, Red},
                                        {0.27, 0.84, Red},
                                        {0.73, 0.84, Red}}};
// The three green coins run down a slant, 0.3 of the width and 0.12 of the height per step, above
// a block of four red ones.
constexpr std::array<DotPlace, 7> kSeven{{{0.2, 0.11, Green},
                                          {0.5, 0.23, Green},
                                          {0.8, 0.35, Green},
                                          {0.27, 0.62, Red},
                                          {0.73, 0.62, Red},
                                          {0.27, 0.88, Red},
                                          {0.73, 0.88, Red}}};
// Four even rows about 0.253 of the height apart. The height share of 0.118 makes a coin at most
// 0.236 high, so the rows do not touch.
constexpr std::array<DotPlace, 8> kEight{{{0.27, 0.12, Blue},
                                          {0.73, 0.12, Blue},
                                          {0.27, 0.373, Blue},
                                          {0.73, 0.373, Blue},
                                          {0.27, 0.627, Blue},
                                          {0.73, 0.627, Blue},
                                          {0.27, 0.88, Blue},
                                          {0.73, 0.88, Blue}}};
constexpr std::array<DotPlace, 9> kNine{{{0.18, 0.16, Blue},
                                         {0.5, 0.16, Blue},
                                         {0.82, 0.16, Blue},
                                         {0.18, 0.5, Red},
                                         {0.5, 0.5, Red},
                                         {0.82, 0.5, Red},
                                         {0.18, 0.84, Green},
                                         {0.5, 0.84, Green},
                                         {0.82, 0.84, Green}}};

// Rank 1 is handled by the caller. The default serves 9, and any other rank without a case also
// gets the nine layout.
DotLayout LayoutFor(int rank) {
  switch (rank) {
    case 2:
      return {0.30, 0.22, kTwo};
    case 3:
      return {0.20, 0.16, kThree};
    case 4:
      return {0.22, 0.20, kFour};
    case 5:
      return {0.20, 0.165, kFive};
    case 6:
      return {0.20, 0.135, kSix};
    case 7:
      return {0.165, 0.112, kSeven};
    case 8:
      return {0.20, 0.118, kEight};
    default:
      return {0.155, 0.15, kNine};
  }
}

}  // namespace

void DrawDotsMotif(QPainter& painter, const QRectF& area, int rank) {
  painter.save();
  painter.setPen(Qt::NoPen);
  if (rank == 1) {
    // A radius of 0.47 gives a diameter of 94% of the smaller side, which leaves a thin margin.
    DrawMedallion(painter, area.center(), std::min(area.width(), area.height()) * 0.47);
  } else {
    const DotLayout layout = LayoutFor(rank);
    // Taking the smaller limit keeps coins apart in both directions. Rank 8 in a 40 x 60 area
    // gives min(8, 7.08) = 7.08, and rank 9 gives min(6.2, 9) = 6.2.
    const double radius =
        std::min(area.width() * layout.radiusByWidth, area.height() * layout.radiusByHeight);
    for (const DotPlace& place : layout.places) {
      const QPointF centre(area.left() + area.width() * place.x,
                           area.top() + area.height() * place.y);
      DrawCoin(painter, centre, radius, ColourOf(place.ink));
    }
  }
  painter.restore();
}

}  // namespace velmora::art
