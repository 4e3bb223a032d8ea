// The fonts of the game's windows. The layout names Windows faces ("黑体"
// for the labels, "MS Shell Dlg" and "Microsoft Sans Serif" for the dialogs);
// each is mapped by name onto a face installed with the program's fonts
// package, so every machine draws the same glyphs instead of whatever font
// fallback happens to find.
#pragma once

#include <QFont>
#include <QString>

namespace velmora::zandor {

// The installed family a layout face name stands for.
QString InstalledFamilyFor(const QString& layoutFace);

// A label font given as the layout gives it: the face name, the character
// cell height and the average character width in pixels. The cell height
// (ascent plus descent) picks the pixel size; the width narrows or widens
// the glyphs by stretching.
QFont LabelFont(const QString& layoutFace, int cellHeight, int averageWidth);

// "黑体", cell 30 x 15: the result title on the centre square.
QFont LargeLabelFont();
// "黑体", cell 16 x 7: the left panel, the rule box and the table's texts.
QFont SmallLabelFont();
// A dialog's own font ("MS Shell Dlg" 9 point at 96 dots per inch).
QFont DialogFont(const QString& layoutFace = QStringLiteral("MS Shell Dlg"), int points = 9);

}  // namespace velmora::zandor
