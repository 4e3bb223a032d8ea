#pragma once
// The printed motif of each tile kind, drawn upright into an area that
// the caller has already placed on a tile's face. The area's top is the
// top of the face; turning the face for other seats is the caller's job.

#include <QRectF>

class QPainter;

namespace velmora::art {

// rank 1..9: the 1 is a single large ornate circle, 2..9 the classic
// arrangements in blue, green and red.
void DrawDotsMotif(QPainter& painter, const QRectF& area, int rank);

// rank 1..9: the 1 is the bird emblem, 2..9 bamboo sticks.
void DrawBambooMotif(QPainter& painter, const QRectF& area, int rank);

// The emblem of the 1 of bamboo: a bird with a fanned tail.
void DrawBirdEmblem(QPainter& painter, const QRectF& area);

// rank 1..9: the numeral 一..九 over a red 萬.
void DrawCharactersMotif(QPainter& painter, const QRectF& area, int rank);

// code 10 red 中, 20 green 發, 30 the white dragon's blue frame.
void DrawDragonMotif(QPainter& painter, const QRectF& area, int code);

// code 31..34: 東 南 西 北.
void DrawWindMotif(QPainter& painter, const QRectF& area, int code);

}  // namespace velmora::art
