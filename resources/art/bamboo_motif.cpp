/*
 * Draws the pattern of a bamboo tile: rank 1 is a bird emblem, and other ranks pick a table of
 * stick places that are painted one after another. The tables give places and lengths as shares of
 * the area, so one layout serves every picture size. DrawBambooMotif turns the shares into painter
 * units and chooses the stick width from the rank, and DrawStick paints around its own origin.
 */
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <array>
#include <span>

#include "art/art_colours.h"
#include "art/tile_motifs.h"

namespace velmora::art {
namespace {

using colours::ColourOf;
using colours::Ink;

struct StickPlace {
  double x;       // centre, as a share of the area's width
  double y;       // centre, as a share of the area's height
  double length;  // as a share of the area's height
  // A positive tilt at x 0.35 moves the stick's top end towards the middle, and the negative tilt
  // at 0.65 mirrors it; that makes the arch. Swapping the signs makes the valley.
  double tilt;    // degrees clockwise; the 8 of bamboo leans its inner sticks
  Ink ink;
};

// One bamboo stick: a rounded stem shaded like a cylinder, with a joint at
// each end and one in the middle.
void DrawStick(QPainter& painter, QPointF centre, double length, double width, double tilt,
               const QColor& colour) {
  // Without this save and the restore at the end, each stick's shift and turn would add to those
  // of the stick before.
  painter.save();
  painter.translate(centre);
  painter.rotate(tilt);

  // A joint is 7.5% of the length but at least 1.2, so that it stays visible on small pictures:
  // length 40 gives 3, while length 10 gives 1.2 instead of 0.75.
  const double joint = std::max(1.2, length * 0.075);
  // The stem ends in the middle of its end joints, so no gap shows between them. With length 40
  // and joint 3 it runs from -18.5 to 18.5, and the end joints cover -20 to -17 and 17 to 20.
  const QRectF stem(-width / 2, -length / 2 + joint * 0.5, width, length - joint);
  // The gradient runs across the stem, and its brightest stop sits left of the middle. It is set
  // in the turned coordinates, so the shading leans with the stick.
  QLinearGradient round(stem.left(), 0, stem.right(), 0);
  round.setColorAt(0.0, colour.darker(135));
  round.setColorAt(0.4, colour.lighter(135));
  round.setColorAt(1.0, colour.darker(125));
  painter.setPen(Qt::NoPen);
  painter.setBrush(round);
  painter.drawRoundedRect(stem, width * 0.3, width * 0.3);

  // Painted after the stem so that the joints lie on top of it; each sticks out by 15% of the stem
  // width on either side.
  painter.setBrush(colour.darker(150));
  const double jointWidth = width * 1.3;
  for (double y : {-length / 2 + joint / 2, 0.0, length / 2 - joint / 2}) {
    painter.drawRoundedRect(QRectF(-jointWidth / 2, y - joint / 2, jointWidth, joint), joint / 2,
                            joint / 2);
  }
  painter.restore();
}

using enum Ink;
// With rows centred at 0.25 and 0.75, sticks cover 0.04 to 0.46 and 0.54 to 0.96, which leaves
// 0.08 between the rows.
constexpr double kHalf = 0.42;   // a stick filling half the height
constexpr double kThird = 0.29;  // a stick filling a third of the height

constexpr std::array<StickPlace, 2> kTwo{
    {{0.5, 0.25, kHalf, 0, Blue}, {0.5, 0.75, kHalf, 0, Green}}};
constexpr std::array<StickPlace, 3> kThree{
    {{0.5, 0.25, kHalf, 0, Blue}, {0.28, 0.75, kHalf, 0, Green}, {0.72, 0.75, kHalf, 0, Green}}};
constexpr std::array<StickPlace, 4> kFour{{{0.28, 0.25, kHalf, 0, Blue},
                                           {0.72, 0.25, kHalf, 0, Green},
                                           {0.28, 0.75, kHalf, 0, Green},
                                           {0.72, 0.75, kHalf, 0, Blue}}};
// The red stick reaches from 0.29 to 0.71 and so overlaps both rows in height; it stays clear of
// them because it has the middle column to itself.
constexpr std::array<StickPlace, 5> kFive{{{0.2, 0.25, kHalf, 0, Green},
                                           {0.8, 0.25, kHalf, 0, Blue},
                                           {0.5, 0.5, kHalf, 0, Red},
                                           {0.2, 0.75, kHalf, 0, Blue},
                                           {0.8, 0.75, kHalf, 0, Green}}};
constexpr std::array<StickPlace, 6> kSix{{{0.2, 0.25, kHalf, 0, Green},
                                          {0.5, 0.25, kHalf, 0, Green},
                                          {0.8, 0.25, kHalf, 0, Green},
                                          {0.2, 0.75, kHalf, 0, Blue},
                                          {0.5, 0.75, kHalf, 0, Blue},
                                          {0.8, 0.75, kHalf, 0, Blue}}};
constexpr std::array<StickPlace, 7> kSeven{{{0.5, 0.165, kThird, 0, Red},
                                            {0.2, 0.5, kThird, 0, Green},
                                            {0.5, 0.5, kThird, 0, Green},
                                            {0.8, 0.5, kThird, 0, Green},
                                            {0.2, 0.835, kThird, 0, Green},
                                            {0.5, 0.835, kThird, 0, Green},
                                            {0.8, 0.835, kThird, 0, Green}}};
// The 8: upright sticks at the sides, the inner pair meeting as an arch on
// top and as a valley below.
constexpr std::array<StickPlace, 8> kEight{{{0.11, 0.25, kHalf, 0, Green},
                                            {0.35, 0.25, kHalf, 18, Green},
                                            {0.65, 0.25, kHalf, -18, Green},
                                            {0.89, 0.25, kHalf, 0, Green},
                                            {0.11, 0.75, kHalf, 0, Blue},
                                            {0.35, 0.75, kHalf, -18, Blue},
                                            {0.65, 0.75, kHalf, 18, Blue},
                                            {0.89, 0.75, kHalf, 0, Blue}}};
constexpr std::array<StickPlace, 9> kNine{{{0.2, 0.165, kThird, 0, Green},
                                           {0.5, 0.165, kThird, 0, Red},
                                           {0.8, 0.165, kThird, 0, Blue},
                                           {0.2, 0.5, kThird, 0, Green},
                                           {0.5, 0.5, kThird, 0, Red},
                                           {0.8, 0.5, kThird, 0, Blue},
                                           {0.2, 0.835, kThird, 0, Green},
                                           {0.5, 0.835, kThird, 0, Red},
                                           {0.8, 0.835, kThird, 0, Blue}}};

// The spans point into the tables above, which live as long as the program, so a caller may keep
// them. A rank without a case of its own gets the nine-stick layout.
std::span<const StickPlace> LayoutFor(int rank) {
  switch (rank) {
    case 2:
      return kTwo;
    case 3:
      return kThree;
    case 4:
      return kFour;
    case 5:
      return kFive;
    case 6:
      return kSix;
    case 7:
      return kSeven;
    case 8:
      return kEight;
    default:
      return kNine;
  }
}

}  // namespace

void DrawBambooMotif(QPainter& painter, const QRectF& area, int rank) {
  // Rank 1 has no stick table and would otherwise fall through to the nine.
  if (rank == 1) {
    DrawBirdEmblem(painter, area);
    return;
  }
  // Sticks are a seventh of the width wide, thinner where three stand in a row.
  const double width = area.width() * (rank >= 5 ? 0.15 : 0.18);
  for (const StickPlace& place : LayoutFor(rank)) {
    // The area's corner is added because the area need not start at the origin: with left 10 and
    // width 100, x 0.28 lands at 38.
    const QPointF centre(area.left() + area.width() * place.x,
                         area.top() + area.height() * place.y);
    DrawStick(painter, centre, area.height() * place.length, width, place.tilt,
              ColourOf(place.ink));
  }
}

}  // namespace velmora::art
