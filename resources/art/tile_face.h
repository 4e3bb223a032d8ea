#pragma once
// Tile faces as both programs draw them: one function, so a tile looks the
// same in the user's hand, in another seat's discard row and in the
// training tool's palette.

#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

namespace velmora::art {

// A tile kind, the engine's integer code: 1..9 dots, 10 red dragon,
// 11..19 bamboo, 20 green dragon, 21..29 characters, 30 white dragon,
// 31..34 east, south, west, north. 0 is no tile.
using TileCode = int;

inline constexpr TileCode kFirstTileCode = 1;
inline constexpr TileCode kLastTileCode = 34;

constexpr bool IsTileCode(TileCode code) { return code >= kFirstTileCode && code <= kLastTileCode; }

// Which way the printed face is turned in the picture. Each seat sees its
// own tiles upright, so from the user's place South's faces have their top
// to the left, West's are upside down and North's have their top to the
// right.
enum class FaceTurn {
  Upright,     // the user (East), and the training tool
  TopLeft,     // South: a quarter turn counter-clockwise
  UpsideDown,  // West
  TopRight,    // North: a quarter turn clockwise
};

// Draws a face-up tile filling rect: the ivory face with its rounded rim,
// the layers below it showing along the bottom edge, and the face's motif
// turned as asked. The pixels outside the rounded corners get the table
// cloth. A code outside 1..34 draws a blank face.
void DrawTileFace(QPainter& painter, const QRect& rect, TileCode code, FaceTurn turn);

// The same tile as a picture of its own (24-bit, RGB32).
QImage TileFaceImage(QSize size, TileCode code, FaceTurn turn);

// Turns an upright picture as `turn` says. Whole quarter turns move pixels
// without resampling, so text drawn upright and then turned stays as sharp
// as upright text; that is how every turned face and marker is made.
QImage TurnedPicture(const QImage& upright, FaceTurn turn);

}  // namespace velmora::art
