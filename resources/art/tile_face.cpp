/*
 * Draws a tile in two steps: the body straight onto the target, then the motif, painted upright in
 * a transparent picture, turned and laid on the face. The body comes first because it fills the
 * whole rectangle and gives the area the motif may use.
 */
#include "art/tile_face.h"

#include <QPainter>
#include <QTransform>

#include "art/tile_body.h"
#include "art/tile_motifs.h"

namespace velmora::art {
namespace {

// Expects a code from 1 to 34. Winds are tested first, as 31 to 34 have ranks 1 to 4 and would
// otherwise be drawn as characters; 17 gives bamboo 7.
void DrawMotif(QPainter& painter, const QRectF& area, TileCode code) {
  const int rank = code % 10;
  if (code >= 31) {
    DrawWindMotif(painter, area, code);
  } else if (rank == 0) {
    DrawDragonMotif(painter, area, code);
  } else if (code < 10) {
    DrawDotsMotif(painter, area, rank);
  } else if (code < 20) {
    DrawBambooMotif(painter, area, rank);
  } else {
    DrawCharactersMotif(painter, area, rank);
  }
}

}  // namespace

QImage TurnedPicture(const QImage& upright, FaceTurn turn) {
  // Degrees clockwise on screen (y grows downwards).
  switch (turn) {
    case FaceTurn::Upright:
      return upright;
    case FaceTurn::TopLeft:
      return upright.transformed(QTransform().rotate(-90));
    case FaceTurn::UpsideDown:
      return upright.transformed(QTransform().rotate(180));
    case FaceTurn::TopRight:
      return upright.transformed(QTransform().rotate(90));
  }
  return upright;
}

void DrawTileFace(QPainter& painter, const QRect& rect, TileCode code, FaceTurn turn) {
  const QRect area = MotifArea(DrawTileBody(painter, rect, FaceUpLayers()));
  // The body is already drawn by now, so a code that is no tile leaves a blank face.
  if (!IsTileCode(code) || area.width() < 1 || area.height() < 1) return;

  // The motif is drawn upright into a picture of its own and then turned,
  // so turned faces keep the same hinted, sharp strokes as upright ones.
  const bool quarter = turn == FaceTurn::TopLeft || turn == FaceTurn::TopRight;
  // Sides are swapped for quarter turns: a 40 x 60 area needs a 60 x 40 motif, which turning makes
  // 40 x 60 again.
  QImage motif(quarter ? area.height() : area.width(), quarter ? area.width() : area.height(),
               QImage::Format_ARGB32_Premultiplied);
  motif.fill(Qt::transparent);
  {
    QPainter motifPainter(&motif);
    motifPainter.setRenderHint(QPainter::Antialiasing, true);
    motifPainter.setRenderHint(QPainter::TextAntialiasing, true);
    DrawMotif(motifPainter, QRectF(motif.rect()), code);
  }
  painter.drawImage(area.topLeft(), TurnedPicture(motif, turn));
}

QImage TileFaceImage(QSize size, TileCode code, FaceTurn turn) {
  // The new picture's pixels are undefined until DrawTileBody fills the whole rectangle with
  // cloth.
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  DrawTileFace(painter, image.rect(), code, turn);
  return image;
}

}  // namespace velmora::art
