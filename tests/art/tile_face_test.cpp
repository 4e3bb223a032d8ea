#include "art/tile_face.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPainter>

#include "art/cjk_glyph.h"

namespace velmora::art {
namespace {

// Fallback would quietly draw the characters in another font, or as boxes.
TEST(TileFace, PictureFontIsTheInstalledCjkFamily) {
  EXPECT_EQ(QFontInfo(CjkFont(20, true)).family(), QString::fromLatin1(kCjkFontFamily));
}

// Windows draw faces straight into larger pictures, so a face must stay
// inside its rectangle and cover all of it.
TEST(TileFace, DrawsExactlyItsRectangle) {
  const QRgb marker = qRgb(255, 0, 255);
  for (const FaceTurn turn :
       {FaceTurn::Upright, FaceTurn::TopLeft, FaceTurn::UpsideDown, FaceTurn::TopRight}) {
    QImage canvas(120, 100, QImage::Format_RGB32);
    canvas.fill(marker);
    const QRect rect(17, 11, 53, 40);
    {
      QPainter painter(&canvas);
      DrawTileFace(painter, rect, 5, turn);
    }
    int strayInside = 0;
    int strayOutside = 0;
    for (int y = 0; y < canvas.height(); ++y) {
      for (int x = 0; x < canvas.width(); ++x) {
        const bool untouched = canvas.pixel(x, y) == marker;
        if (rect.contains(x, y) && untouched) ++strayInside;
        if (!rect.contains(x, y) && !untouched) ++strayOutside;
      }
    }
    EXPECT_EQ(strayInside, 0) << "turn " << static_cast<int>(turn);
    EXPECT_EQ(strayOutside, 0) << "turn " << static_cast<int>(turn);
  }
}

TEST(TileFace, NonKindsDrawABlankFaceUnlikeAnyKind) {
  const QSize size(40, 53);
  const QImage blank = TileFaceImage(size, 0, FaceTurn::Upright);
  EXPECT_EQ(TileFaceImage(size, 35, FaceTurn::Upright), blank);
  EXPECT_EQ(TileFaceImage(size, -3, FaceTurn::Upright), blank);
  for (TileCode code = kFirstTileCode; code <= kLastTileCode; ++code) {
    EXPECT_NE(TileFaceImage(size, code, FaceTurn::Upright), blank) << "kind " << code;
  }
}

// A quarter turn must turn the motif, not only the outline: the 2 of dots
// stacks its coins vertically upright and lays them side by side turned.
TEST(TileFace, QuarterTurnsDifferFromEachOther) {
  const QSize size(53, 40);
  const QImage left = TileFaceImage(size, 2, FaceTurn::TopLeft);
  const QImage right = TileFaceImage(size, 2, FaceTurn::TopRight);
  const QImage upright = TileFaceImage(size, 2, FaceTurn::Upright);
  EXPECT_NE(left, right);
  EXPECT_NE(left, upright);
  EXPECT_NE(right, upright);
}

}  // namespace
}  // namespace velmora::art
