#pragma once
// Tiles whose faces the user may not see: tiles lying face down, and the
// engine seats' concealed hands standing on edge.

#include <QRect>

class QPainter;

namespace velmora::art {

// A tile lying face down, seen from above: the carved back on top, the
// ivory body showing along the bottom edge.
void DrawFaceDownTile(QPainter& painter, const QRect& rect);

// A tile standing on edge with its back to the user (the seat across the
// table): the back, with the ivory foot below it.
void DrawStandingTileBack(QPainter& painter, const QRect& rect);

// Which side of the picture a standing tile's face looks to.
enum class StandingFace {
  Left,   // the seat on the user's right: its tiles face the centre, leftwards
  Right,  // the seat on the user's left
};

// A tile standing on edge at the side of the table, seen from above: its
// top edge shows the ivory face layer towards the side it faces and the
// coloured back layer away from it, with its side along the bottom edge.
void DrawStandingTileEdge(QPainter& painter, const QRect& rect, StandingFace face);

}  // namespace velmora::art
