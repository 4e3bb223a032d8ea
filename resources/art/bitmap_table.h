#pragma once
// A program's picture store: every picture drawn once at start-up and kept
// for the life of the program, looked up by resource id. Windows hand out
// these images instead of drawing anew each time a picture changes.

#include <QImage>
#include <vector>

namespace velmora::art {

class BitmapTable {
 public:
  // The game's 292 pictures (the centre square is not in the store; draw
  // it with DrawGamePicture(kCentreSquareId)).
  static BitmapTable ForGame();
  // The training tool's pictures.
  static BitmapTable ForTrain();

  // The picture of an id in the store, or a null image.
  const QImage& Picture(int id) const;

  // The store's ids in the order they were drawn.
  const std::vector<int>& Ids() const { return ids_; }

 private:
  BitmapTable(const std::vector<int>& ids, QImage (*draw)(int));

  std::vector<int> ids_;
  std::vector<QImage> byId_;  // indexed by id; ids are small numbers
};

}  // namespace velmora::art
