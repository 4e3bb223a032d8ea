// The game window is laid out in dialog units, as its control map gives
// them. At the window's dialog font one unit is 1.75 pixels both ways, so
// the 600 x 400 unit window has a client area of 1050 x 700 pixels and the
// painted frame fits it exactly.
#pragma once

#include <QRect>
#include <cmath>

namespace velmora::zandor {

inline constexpr double kPixelsPerDialogUnit = 1.75;
inline constexpr int kClientWidth = 1050;
inline constexpr int kClientHeight = 700;

// Each coordinate and each extent rounds on its own (halves away from zero),
// so controls of equal size in units have equal size in pixels.
inline int DialogUnitsToPixels(int units) {
  return static_cast<int>(std::lround(units * kPixelsPerDialogUnit));
}

inline QRect DialogRect(int x, int y, int width, int height) {
  return QRect(DialogUnitsToPixels(x), DialogUnitsToPixels(y), DialogUnitsToPixels(width),
               DialogUnitsToPixels(height));
}

}  // namespace velmora::zandor
