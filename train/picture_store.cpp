/*
 * Builds the pixmaps of the training window in the constructor and afterwards only looks them up
 * by id. The window icon is made last, because it is drawn from a large tile already in the table.
 */
#include "train/picture_store.h"

#include <QPainter>
#include <algorithm>

#include "art/bitmap_table.h"
#include "art/train_pictures.h"

namespace velmora::train {
namespace {

constexpr TileCode kIconKind = 11;  // the one of bamboo, with its bird
constexpr int kIconSize = 128;

QPixmap DrawIcon(const QPixmap& tile) {
  QPixmap icon(kIconSize, kIconSize);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The tile keeps its shape and is centred: a 60 by 80 tile becomes 96 by 128, with 16 clear
  // pixels on each side.
  const QSize fitted = tile.size().scaled(kIconSize, kIconSize, Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(QPoint((kIconSize - fitted.width()) / 2, (kIconSize - fitted.height()) / 2),
                           fitted),
                     tile);
  return icon;
}

}  // namespace

PictureStore::PictureStore() {
  const art::BitmapTable table = art::BitmapTable::ForTrain();
  const std::vector<int>& ids = table.Ids();
  // One entry more than the highest id, so that id is itself an index; unused ids keep null
  // pixmaps.
  byId_.resize(static_cast<size_t>(*std::max_element(ids.begin(), ids.end())) + 1);
  for (int id : ids) byId_[static_cast<size_t>(id)] = QPixmap::fromImage(table.Picture(id));
  iconPixmap_ = DrawIcon(Picture(LargeTileId(kIconKind)));
  icon_ = QIcon(iconPixmap_);
}

const QPixmap& PictureStore::Picture(int id) const {
  if (id < 0 || static_cast<size_t>(id) >= byId_.size()) return none_;
  return byId_[static_cast<size_t>(id)];
}

int PictureStore::SmallTileId(TileCode kind) const { return art::TrainSmallTileId(kind); }

int PictureStore::LargeTileId(TileCode kind) const { return art::TrainLargeTileId(kind); }

}  // namespace velmora::train
