#include <QPainter>
#include <algorithm>
#include <array>

#include "art/art_colours.h"
#include "art/cjk_glyph.h"
#include "art/tile_motifs.h"

namespace velmora::art {
namespace {

const std::array<QString, 9> kNumerals{"一", "二", "三", "四", "五", "六", "七", "八", "九"};
const std::array<QString, 4> kWinds{"東", "南", "西", "北"};

// Share of a tile's motif area that a single large character takes.
constexpr double kLargeCharacterShare = 0.98;

}  // namespace

void DrawCharactersMotif(QPainter& painter, const QRectF& area, int rank) {
  // The numeral takes the upper part and 萬 the lower, a little larger, as
  // on printed tiles. Numerals such as 一 and 三 leave much of their em
  // square empty, so the numeral is drawn larger than its box and the two
  // boxes overlap a little.
  const QRectF upper(area.left(), area.top(), area.width(), area.height() * 0.43);
  const QRectF lower(area.left(), area.top() + area.height() * 0.41, area.width(),
                     area.height() * 0.59);
  DrawCentredText(painter, upper, kNumerals.at(std::clamp(rank, 1, 9) - 1), colours::kInkDark,
                  1.12);
  DrawCentredText(painter, lower, QStringLiteral("萬"), colours::kInkRed, 1.0);
}

void DrawDragonMotif(QPainter& painter, const QRectF& area, int code) {
  if (code == 10) {
    DrawCentredText(painter, area, QStringLiteral("中"), colours::kInkRed, kLargeCharacterShare);
    return;
  }
  if (code == 20) {
    DrawCentredText(painter, area, QStringLiteral("發"), colours::kInkGreen, kLargeCharacterShare);
    return;
  }
  // The white dragon: an empty face inside a double blue frame.
  const double side = std::min(area.width(), area.height());
  const double thick = std::max(2.0, side * 0.09);
  const QRectF outer = area.adjusted(side * 0.06 + thick / 2, side * 0.04 + thick / 2,
                                     -side * 0.06 - thick / 2, -side * 0.04 - thick / 2);
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colours::kInkBlue, thick, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(outer);
  const double gap = thick * 0.9 + std::max(1.0, side * 0.04);
  painter.setPen(QPen(colours::kInkBlue, std::max(1.0, thick * 0.4), Qt::SolidLine, Qt::SquareCap,
                      Qt::MiterJoin));
  painter.drawRect(outer.adjusted(gap, gap, -gap, -gap));
  painter.restore();
}

void DrawWindMotif(QPainter& painter, const QRectF& area, int code) {
  DrawCentredText(painter, area, kWinds.at(std::clamp(code, 31, 34) - 31), colours::kInkDark,
                  kLargeCharacterShare);
}

}  // namespace velmora::art
