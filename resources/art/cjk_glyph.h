#pragma once
// Chinese characters for the pictures. The font is chosen by family name
// ("WenQuanYi Micro Hei", installed with the program's fonts package) rather
// than left to fallback, so every machine draws the same shapes.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace velmora::art {

inline constexpr const char* kCjkFontFamily = "WenQuanYi Micro Hei";

// The picture font at a pixel size, with font merging off so a missing
// family shows up as wrong glyphs instead of silently borrowing another.
QFont CjkFont(int pixelSize, bool bold);

// What DrawCentredText puts in the middle of its box.
enum class TextCentre {
  EmSquare,  // the em square, so thin characters such as 一 sit where a full
             // character would (Chinese text)
  Ink,       // the drawn ink itself (Latin capitals)
};

// Draws one line of text centred in box. The pixel size is `emShare` of
// the box's smaller side, or of the width divided by the number of
// characters when that is smaller. The text is placed on whole pixels so
// small text keeps sharp stems.
void DrawCentredText(QPainter& painter, const QRectF& box, const QString& text,
                     const QColor& colour, double emShare, bool bold = true,
                     TextCentre centre = TextCentre::EmSquare);

// A text without Chinese (a translation): its letters are narrower than the
// em a Chinese character fills, so it is sized by measuring it. Each line
// ("\n" breaks them) as large as the box lets the widest be, centred.
bool IsLatinText(const QString& text);
void DrawFittedLatinText(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour);

}  // namespace velmora::art
