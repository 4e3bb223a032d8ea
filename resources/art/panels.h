#pragma once
// The larger flat pictures: the game's centre square, the training tool's
// row panel and its rule-toggle captions.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace velmora::art {

// The square in the middle of the game table: deep blue with a faint
// lattice and a double frame. It is dark and quiet in the middle because
// the result of a hand is written on it in light green.
QImage CentreSquareImage(QSize size);

// The tray the training tool lays a row of tiles on: a darker felt inside
// a raised wooden rim.
QImage RowPanelImage(QSize size);

// A rule toggle of the training tool: its caption in red (the rule is off)
// or green (on) on an ivory plaque.
QImage ToggleCaptionImage(QSize size, const QString& caption, const QColor& ink);

}  // namespace velmora::art
