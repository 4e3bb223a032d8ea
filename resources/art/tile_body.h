#pragma once
// The three-layer body shared by every tile picture: a top surface, the
// thick ivory layer under it and the coloured back layer, seen slightly
// from the front so the lower layers show as bands along the bottom edge.
// The bands are always at the bottom of the picture, whichever way the
// face is turned, because the whole table is seen from the user's seat.

#include <QColor>
#include <QRect>
#include <QRectF>

class QPainter;

namespace velmora::art {

struct LayerColours {
  QColor light;  // upper left, where the light comes from
  QColor shade;  // lower right
};

struct TileLayers {
  LayerColours top;
  LayerColours middle;
  LayerColours bottom;
  bool embossTop = false;    // a carved border on the top surface (tile backs)
  double bottomShare = 0.4;  // how much of the visible thickness the bottom layer takes
};

// A tile lying face up: ivory face on ivory body on the coloured back.
TileLayers FaceUpLayers();
// A tile lying face down: back on top, then ivory below.
TileLayers FaceDownLayers();
// A tile standing with its back to the viewer, its ivory foot showing.
TileLayers StandingBackLayers();

// Fills rect with the table cloth, draws the body and returns the top
// surface, where a face is to be printed.
QRectF DrawTileBody(QPainter& painter, const QRect& rect, const TileLayers& layers);

// The part of a top surface a face's motif may use: inset from the
// rounded rim by a margin that grows with the tile.
QRect MotifArea(const QRectF& face);

}  // namespace velmora::art
