/*
 * Paints a perched bird with a fanned tail into any rectangle, keeping its proportions.
 * DrawBirdEmblem maps the design box onto the area, then paints from back to front, so later
 * shapes hide what they overlap: tail, branch and legs, body, wing, head. The tail helper relies
 * on the pen being off already and leaves its last brush set, so the shapes that follow choose
 * their own. The caller's painter state is restored at the end.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "art/art_colours.h"
#include "art/tile_motifs.h"

namespace velmora::art {
namespace {

// The bird is drawn in a 100 x 130 design box, scaled to fit the area.
constexpr double kDesignWidth = 100.0;
constexpr double kDesignHeight = 130.0;

const QColor kPlumage{24, 132, 70};
const QColor kWing{30, 82, 168};
const QColor kCrest{210, 34, 40};
const QColor kBeak{232, 150, 30};

// One tail feather: a long leaf from root to tip, widest two thirds out,
// with an eye spot near the tip.
void DrawTailFeather(QPainter& painter, QPointF root, QPointF tip, double halfWidth,
                     const QColor& colour) {
  // Root and tip must differ, because the length divides below.
  const QPointF along = tip - root;
  const double length = std::hypot(along.x(), along.y());
  // The feather's direction turned a quarter and cut to halfWidth. From (46, 82) to (4, 104),
  // along is (-42, 22) and length about 47.4, so a halfWidth of 7.5 gives about (-3.5, -6.6).
  const QPointF across(-along.y() / length * halfWidth, along.x() / length * halfWidth);
  const QPointF wide = root + along * 0.65;
  QPainterPath feather(root);
  // The curve is only pulled towards its control points: a side bulges to about 0.55 of halfWidth,
  // so the outer eye disc, at 0.8, stands out past the leaf.
  feather.cubicTo(root + across * 0.4, wide + across, tip);
  feather.cubicTo(wide - across, root - across * 0.4, root);
  QLinearGradient shade(root, tip);
  shade.setColorAt(0.0, colour.darker(130));
  shade.setColorAt(1.0, colour.lighter(130));
  painter.setBrush(shade);
  painter.drawPath(feather);

  const QPointF eye = root + along * 0.78;
  painter.setBrush(colours::kGold);
  painter.drawEllipse(eye, halfWidth * 0.8, halfWidth * 0.8);
  painter.setBrush(kWing);
  painter.drawEllipse(eye, halfWidth * 0.55, halfWidth * 0.55);
  painter.setBrush(kCrest);
  painter.drawEllipse(eye, halfWidth * 0.28, halfWidth * 0.28);
}

}  // namespace

void DrawBirdEmblem(QPainter& painter, const QRectF& area) {
  // The smaller ratio keeps the whole box inside: an area of 200 x 195 gives min(2.0, 1.5) = 1.5,
  // so the box takes 150 x 195 with 25 free on either side.
  const double scale = std::min(area.width() / kDesignWidth, area.height() / kDesignHeight);
  painter.save();
  // A point goes through these three steps in reverse: the box's middle moves to the origin, is
  // scaled there, then lands on the area's centre.
  painter.translate(area.center());
  painter.scale(scale, scale);
  painter.translate(-kDesignWidth / 2, -kDesignHeight / 2);
  painter.setPen(Qt::NoPen);

  // Tail, fanned out behind and below the body.
  DrawTailFeather(painter, {46, 82}, {4, 104}, 7.5, kPlumage);
  DrawTailFeather(painter, {47, 84}, {10, 124}, 8.0, kWing);
  DrawTailFeather(painter, {50, 86}, {32, 130}, 8.0, kPlumage);
  DrawTailFeather(painter, {54, 86}, {56, 129}, 7.0, kWing);

  // Legs on a short branch.
  painter.setPen(QPen(QColor(120, 78, 40), 3.0, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(58, 112), QPointF(94, 106));
  painter.setPen(QPen(kCrest, 2.6, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(64, 90), QPointF(66, 109));
  painter.drawLine(QPointF(74, 88), QPointF(78, 107));
  // Filled shapes take the current pen as an outline, so it goes off again after the lines.
  painter.setPen(Qt::NoPen);

  // Body.
  QRadialGradient body(QPointF(58, 58), 40);
  body.setColorAt(0.0, kPlumage.lighter(150));
  body.setColorAt(1.0, kPlumage.darker(115));
  painter.setBrush(body);
  painter.save();
  // Rotation turns about the origin, so the origin moves to the body's centre first and the
  // ellipse tilts in place.
  painter.translate(62, 68);
  painter.rotate(-28);
  painter.drawEllipse(QPointF(0, 0), 20, 29);
  painter.restore();

  // Breast, a warm patch under the throat.
  painter.setBrush(QColor(236, 120, 40));
  painter.drawEllipse(QPointF(74, 56), 9, 14);

  // Wing, folded along the body with three dark feather lines.
  QPainterPath wing(QPointF(70, 52));
  wing.cubicTo(QPointF(50, 50), QPointF(36, 70), QPointF(40, 92));
  wing.cubicTo(QPointF(54, 86), QPointF(68, 72), QPointF(70, 52));
  QLinearGradient wingShade(QPointF(70, 52), QPointF(40, 92));
  wingShade.setColorAt(0.0, kWing.lighter(140));
  wingShade.setColorAt(1.0, kWing.darker(120));
  painter.setBrush(wingShade);
  painter.drawPath(wing);
  painter.setPen(QPen(kWing.darker(170), 1.6, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(60, 62), QPointF(47, 80));
  painter.drawLine(QPointF(65, 64), QPointF(52, 84));
  painter.setPen(Qt::NoPen);

  // Head with a red crest, a bright eye and the beak.
  painter.setBrush(kCrest);
  for (double x : {66.0, 73.0, 80.0}) {
    // The parabola sets the outer plumes lower: y is 17 at x = 73 and 18.47 at 66 and 80. The
    // head, painted next, overlaps their lower ends.
    painter.drawEllipse(QPointF(x, 17 + (x - 73) * (x - 73) * 0.03), 3.4, 6.0);
  }
  QRadialGradient head(QPointF(72, 30), 16);
  head.setColorAt(0.0, kPlumage.lighter(160));
  head.setColorAt(1.0, kPlumage.darker(110));
  painter.setBrush(head);
  painter.drawEllipse(QPointF(75, 33), 13, 12);
  // The beak's base at x = 86 lies just inside the head's edge, so no gap shows.
  QPainterPath beak(QPointF(86, 29));
  beak.lineTo(QPointF(99, 35));
  beak.lineTo(QPointF(86, 39));
  beak.closeSubpath();
  painter.setBrush(kBeak);
  painter.drawPath(beak);
  painter.setBrush(colours::kFaceLight);
  painter.drawEllipse(QPointF(79, 31), 4.2, 4.2);
  painter.setBrush(colours::kInkDark);
  painter.drawEllipse(QPointF(80, 31), 2.4, 2.4);

  painter.restore();
}

}  // namespace velmora::art
