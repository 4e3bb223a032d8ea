#pragma once
// Measuring where a picture's ink of one colour lies, so tests can tell
// which way a face is turned or what colour a caption is printed in
// without comparing against stored pictures.

#include <QImage>
#include <QPointF>
#include <functional>

namespace velmora::art::test {

struct InkSpread {
  int pixels = 0;
  QPointF centre;  // mean position of the ink pixels, in picture coordinates
};

inline InkSpread MeasureInk(const QImage& picture, const std::function<bool(QRgb)>& isInk) {
  InkSpread spread;
  double sumX = 0;
  double sumY = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (!isInk(picture.pixel(x, y))) continue;
      ++spread.pixels;
      sumX += x + 0.5;
      sumY += y + 0.5;
    }
  }
  if (spread.pixels > 0) spread.centre = QPointF(sumX / spread.pixels, sumY / spread.pixels);
  return spread;
}

// Strong red, as the 萬 of the characters and the red claim inks.
inline bool IsRedInk(QRgb c) { return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; }

// Strong green, distinct from the table cloth (0, 128, 88) by its low blue.
inline bool IsGreenInk(QRgb c) {
  return qGreen(c) > 90 && qRed(c) < 80 && qBlue(c) < 80 && qGreen(c) - qBlue(c) > 45;
}

}  // namespace velmora::art::test
