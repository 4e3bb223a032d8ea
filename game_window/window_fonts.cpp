#include "game_window/window_fonts.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "art/cjk_glyph.h"

namespace velmora::zandor {

namespace {

QFont FamilyFont(const QString& layoutFace) {
  QFont font(InstalledFamilyFor(layoutFace));
  // A face that cannot draw a character should show up as a wrong glyph,
  // not silently borrow one from another font.
  font.setStyleStrategy(QFont::NoFontMerging);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

}  // namespace

QString InstalledFamilyFor(const QString& layoutFace) {
  // Every face the layouts name is a sans-serif face with Chinese glyphs or
  // the system's dialog face; one installed family serves them all.
  (void)layoutFace;
  return QString::fromLatin1(art::kCjkFontFamily);
}

QFont LabelFont(const QString& layoutFace, int cellHeight, int averageWidth) {
  QFont font = FamilyFont(layoutFace);
  // Weight 500 of the layout is "medium".
  font.setWeight(QFont::Medium);
  // The cell height of a face scales with its pixel size: measure it once
  // at a large size and scale down.
  constexpr int kProbeSize = 100;
  font.setPixelSize(kProbeSize);
  const double probeCell = QFontMetricsF(font).height();
  const int pixelSize = std::max(1, static_cast<int>(std::floor(cellHeight * kProbeSize / probeCell)));
  font.setPixelSize(pixelSize);
  // The average width of a Latin character of a Chinese face is half its
  // em; the layout's width says how much narrower or wider to draw.
  const int stretch = static_cast<int>(std::lround(200.0 * averageWidth / pixelSize));
  font.setStretch(std::clamp(stretch, 50, 200));
  return font;
}

QFont LargeLabelFont() { return LabelFont(QStringLiteral("黑体"), 30, 15); }

QFont SmallLabelFont() { return LabelFont(QStringLiteral("黑体"), 16, 7); }

QFont DialogFont(const QString& layoutFace, int points) {
  QFont font = FamilyFont(layoutFace);
  // Points at the 96 dots per inch the layout's unit size assumes, so the
  // offscreen platform and every screen give the same pixels.
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  return font;
}

}  // namespace velmora::zandor
