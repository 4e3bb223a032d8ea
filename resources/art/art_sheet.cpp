// art_sheet OUTDIR [ZOOM]
//
// Writes every picture of both programs as OUTDIR/game/<id>.png and
// OUTDIR/train/<id>.png, and one contact sheet per program
// (OUTDIR/game_sheet.png, OUTDIR/train_sheet.png) with each picture over
// its id, so a person can look the art over. ZOOM (1 to 8, default 1)
// enlarges the sheets pixel for pixel. Runs without a display with
// QT_QPA_PLATFORM=offscreen.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "art/game_pictures.h"
#include "art/train_pictures.h"

namespace {

using velmora::art::DrawGamePicture;
using velmora::art::DrawTrainPicture;

struct Entry {
  int id;
  QImage picture;
};

constexpr int kSheetWidth = 1400;
constexpr int kGap = 8;
constexpr int kLabelHeight = 14;
const QColor kSheetBackground{58, 58, 62};

// Lays the pictures out in rows, starting a new row when the picture size
// changes so that each face set gets a row (or rows) of its own; a few
// small odd pictures may share a row.
QImage ContactSheet(const QString& title, const std::vector<Entry>& entries) {
  struct Placed {
    const Entry* entry;
    QPoint at;
  };
  std::vector<Placed> placed;
  int x = kGap;
  int y = 28;
  int rowHeight = 0;
  QSize previous;
  int inRow = 0;
  for (const Entry& entry : entries) {
    const QSize size = entry.picture.size();
    const int cellWidth = std::max(size.width(), 26);
    constexpr int kShortRow = 8;
    if ((size != previous && inRow >= kShortRow) || x + cellWidth + kGap > kSheetWidth) {
      x = kGap;
      y += rowHeight + kLabelHeight + kGap;
      rowHeight = 0;
      inRow = 0;
    }
    ++inRow;
    placed.push_back({&entry, QPoint(x, y)});
    x += cellWidth + kGap;
    rowHeight = std::max(rowHeight, size.height());
    previous = size;
  }
  QImage sheet(kSheetWidth, y + rowHeight + kLabelHeight + kGap, QImage::Format_RGB32);
  sheet.fill(kSheetBackground);
  QPainter painter(&sheet);
  QFont label(QStringLiteral("DejaVu Sans"));
  label.setPixelSize(10);
  QFont heading = label;
  heading.setPixelSize(15);
  heading.setBold(true);
  painter.setPen(QColor(235, 235, 235));
  painter.setFont(heading);
  painter.drawText(QPoint(kGap, 18), title);
  painter.setFont(label);
  painter.setPen(QColor(200, 200, 200));
  for (const Placed& p : placed) {
    painter.drawImage(p.at, p.entry->picture);
    painter.drawText(QRect(p.at.x(), p.at.y() + p.entry->picture.height() + 1,
                           std::max(p.entry->picture.width(), 26), kLabelHeight),
                     Qt::AlignHCenter | Qt::AlignTop, QString::number(p.entry->id));
  }
  return sheet;
}

bool WriteAll(const QDir& out, const QString& program, const std::vector<int>& ids,
              QImage (*draw)(int), int zoom) {
  if (!out.mkpath(program)) return false;
  std::vector<Entry> entries;
  for (int id : ids) {
    Entry entry{id, draw(id)};
    if (!entry.picture.save(out.filePath(program + QStringLiteral("/%1.png").arg(id))))
      return false;
    entries.push_back(std::move(entry));
  }
  QImage sheet =
      ContactSheet(program + QStringLiteral(": %1 pictures").arg(entries.size()), entries);
  if (zoom > 1)
    sheet = sheet.scaled(sheet.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return sheet.save(out.filePath(program + QStringLiteral("_sheet.png")));
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  if (args.size() < 2 || args.size() > 3) {
    std::fprintf(stderr, "usage: art_sheet OUTDIR [ZOOM]\n");
    return 2;
  }
  const int zoom = args.size() == 3 ? std::clamp(args.at(2).toInt(), 1, 8) : 1;
  QDir out(args.at(1));
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "art_sheet: cannot create %s\n", qPrintable(args.at(1)));
    return 1;
  }

  std::vector<int> gameIds = velmora::art::BitmapTableIds();
  gameIds.push_back(velmora::art::kCentreSquareId);
  const bool written = WriteAll(out, QStringLiteral("game"), gameIds, &DrawGamePicture, zoom) &&
                       WriteAll(out, QStringLiteral("train"), velmora::art::TrainPictureIds(),
                                &DrawTrainPicture, zoom);
  if (!written) {
    std::fprintf(stderr, "art_sheet: cannot write into %s\n", qPrintable(out.absolutePath()));
    return 1;
  }
  std::printf("art_sheet: wrote %s\n", qPrintable(out.absolutePath()));
  return 0;
}
