// app_icons OUTDIR
//
// Draws the menu icons of both programs with the tiles' own art, as the
// desktop's icon theme expects them:
// OUTDIR/hicolor/<N>x<N>/apps/org.velmora.Zandor.png and org.velmora.Train.png
// for N = 16, 22, 24, 32, 48, 64, 128, 256. Runs without a display with
// QT_QPA_PLATFORM=offscreen.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

#include "art/tile_face.h"

namespace {

using velmora::art::DrawTileFace;
using velmora::art::FaceTurn;

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int kMaster = 256;

struct Icon {
  const char* name;
  QColor cloth;
  velmora::art::TileCode front;  // the tile in front
  velmora::art::TileCode back;   // the tile leaning behind it
};

// The game: the red dragon in front of a green dragon on the table's cloth.
// The training tool: five of characters in front of five of bamboo on a
// blue board.
const Icon kIcons[] = {
    {"org.velmora.Zandor", QColor(0, 128, 88), 10, 20},
    {"org.velmora.Train", QColor(34, 86, 160), 25, 15},
};

// One master picture; every size is scaled down from it so that the small
// ones keep the shape of the large one.
QImage DrawIcon(const Icon& icon) {
  QImage image(kMaster, kMaster, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath board;
  board.addRoundedRect(QRectF(8, 8, kMaster - 16, kMaster - 16), 40, 40);
  painter.fillPath(board, icon.cloth);
  painter.setClipPath(board);

  // Tiles are drawn opaque onto a picture of their own (their corners get
  // the cloth), then placed: one leaning back, one upright in front.
  const QSize tile(118, 156);
  const auto place = [&](velmora::art::TileCode code, QPointF centre, double degrees) {
    QImage face(tile, QImage::Format_ARGB32_Premultiplied);
    face.fill(icon.cloth);
    QPainter facePainter(&face);
    DrawTileFace(facePainter, QRect(QPoint(0, 0), tile), code, FaceTurn::Upright);
    facePainter.end();
    painter.save();
    painter.translate(centre);
    painter.rotate(degrees);
    painter.drawImage(QPointF(-tile.width() / 2.0, -tile.height() / 2.0), face);
    painter.restore();
  };
  place(icon.back, QPointF(98, 114), -14);
  place(icon.front, QPointF(156, 142), 8);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: app_icons OUTDIR\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  for (const Icon& icon : kIcons) {
    const QImage master = DrawIcon(icon);
    for (int size : kSizes) {
      const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
      if (!out.mkpath(folder)) {
        std::fprintf(stderr, "app_icons: cannot make %s\n", qPrintable(out.filePath(folder)));
        return 1;
      }
      const QImage scaled =
          size == kMaster ? master : master.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      const QString file = out.filePath(folder + QStringLiteral("/") + QString::fromLatin1(icon.name) + ".png");
      if (!scaled.save(file)) {
        std::fprintf(stderr, "app_icons: cannot write %s\n", qPrintable(file));
        return 1;
      }
    }
  }
  return 0;
}
