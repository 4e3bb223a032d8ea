// The training window is laid out in dialog units, as its control map gives
// them. At the window's font one unit is about 1.74 pixels both ways, which
// makes the 29 x 38 unit tile controls as large as the 50 x 66 pixel tile
// pictures.
#pragma once

#include <QRect>
#include <cmath>

namespace velmora::train {

inline constexpr double kPixelsPerDialogUnit = 1.74;

// Each coordinate and each extent rounds on its own, so controls of equal
// size in units have equal size in pixels.
inline int DialogUnitsToPixels(int units) {
  return static_cast<int>(std::lround(units * kPixelsPerDialogUnit));
}

inline QRect DialogRect(int x, int y, int width, int height) {
  return QRect(DialogUnitsToPixels(x), DialogUnitsToPixels(y), DialogUnitsToPixels(width),
               DialogUnitsToPixels(height));
}

}  // namespace velmora::train
