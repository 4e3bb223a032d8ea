/*
 * Fits text into a box in a single font family. DrawCentredText sizes one line by its character
 * count and centres it by measured ink, while DrawFittedLatinText measures the real width of each
 * line and allows several. Both take their font from CjkFont and restore the painter afterwards.
 */
#include "art/cjk_glyph.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace velmora::art {

QFont CjkFont(int pixelSize, bool bold) {
  QFont font(QString::fromLatin1(kCjkFontFamily));
  // Qt refuses a pixel size of zero, which a very small box can round down to.
  font.setPixelSize(std::max(1, pixelSize));
  font.setBold(bold);
  // Without NoFontMerging, Qt would fill in characters the family lacks from other fonts.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

void DrawCentredText(QPainter& painter, const QRectF& box, const QString& text,
                     const QColor& colour, double emShare, bool bold, TextCentre centre) {
  if (text.isEmpty()) return;
  // Each character gets an equal share of the width. Two characters in a 60 by 40 box give min(60,
  // 40, 30) = 30, and an emShare of 0.9 makes that 27 pixels.
  const double perChar = box.width() / static_cast<double>(text.size());
  const int pixelSize = static_cast<int>(
      std::floor(std::min(std::min(box.width(), box.height()), perChar) * emShare));
  const QFont font = CjkFont(pixelSize, bold);
  const QFontMetricsF metrics(font);

  // For Chinese text a full, symmetric character stands for the em square:
  // its ink centre is where every character's centre should go.
  const QRectF ink =
      metrics.tightBoundingRect(centre == TextCentre::Ink ? text : QStringLiteral("田"));
  // The ink rectangle is measured from the baseline with y pointing down: top -18 and bottom 2 put
  // the centre 8 above it, so the baseline goes 8 below the box's centre.
  const double centreAboveBaseline = -(ink.top() + ink.bottom()) / 2.0;
  const double left = centre == TextCentre::Ink ? ink.left() : 0.0;
  const double width = centre == TextCentre::Ink ? ink.width() : metrics.horizontalAdvance(text);

  const double x = std::round(box.center().x() - width / 2.0 - left);
  const double baseline = std::round(box.center().y() + centreAboveBaseline);

  painter.save();
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(QPointF(x, baseline), text);
  painter.restore();
}

// The CJK blocks begin at 0x2e80. Empty text counts as Latin.
bool IsLatinText(const QString& text) {
  return std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2e80; });
}

void DrawFittedLatinText(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  QFont font = CjkFont(100, true);
  const QFontMetricsF probe(font);
  double size = box.height() / lines.size() / (probe.height() / 100.0);
  for (const QString& line : lines) size = std::min(size, 100.0 * box.width() / probe.horizontalAdvance(line));
  font.setPixelSize(std::max(1, static_cast<int>(size)));
  const QFontMetricsF metrics(font);
  painter.save();
  painter.setFont(font);
  painter.setPen(colour);
  const double top = box.center().y() - metrics.height() * lines.size() / 2.0;
  for (int i = 0; i < lines.size(); ++i)
    painter.drawText(QRectF(box.left(), top + i * metrics.height(), box.width(), metrics.height()), Qt::AlignCenter,
                     lines[i]);
  painter.restore();
}

}  // namespace velmora::art
