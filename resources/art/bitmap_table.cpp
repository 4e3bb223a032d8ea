/*
 * Fills a vector indexed by resource id by calling the given draw function once per listed id, so
 * a lookup is a range check and an index.
 */
#include "art/bitmap_table.h"

#include <algorithm>

#include "art/game_pictures.h"
#include "art/train_pictures.h"

namespace velmora::art {

BitmapTable BitmapTable::ForGame() { return BitmapTable(BitmapTableIds(), &DrawGamePicture); }

BitmapTable BitmapTable::ForTrain() { return BitmapTable(TrainPictureIds(), &DrawTrainPicture); }

BitmapTable::BitmapTable(const std::vector<int>& ids, QImage (*draw)(int)) : ids_(ids) {
  const int highest = ids.empty() ? 0 : *std::max_element(ids.begin(), ids.end());
  // Ids must not be negative. Unlisted ids below the highest keep null images, and an empty list
  // leaves one null slot.
  byId_.resize(static_cast<std::size_t>(highest) + 1);
  for (int id : ids_) byId_[static_cast<std::size_t>(id)] = draw(id);
}

const QImage& BitmapTable::Picture(int id) const {
  // Static, so the returned reference stays valid after the call.
  static const QImage kNone;
  if (id < 0 || static_cast<std::size_t>(id) >= byId_.size()) return kNone;
  return byId_[static_cast<std::size_t>(id)];
}

}  // namespace velmora::art
