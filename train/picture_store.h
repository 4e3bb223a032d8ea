// The training window's pictures, drawn once at start-up and kept for the
// life of the window. Controls are handed these pixmaps whenever their
// picture changes; nothing is drawn again.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <vector>

#include "engine/tiles.h"

namespace velmora::train {

// Picture ids of the training window besides the tiles.
inline constexpr int kRowPanelPicture = 204;
inline constexpr int kChowForbiddenPicture = 219;      // 禁止吃牌
inline constexpr int kDiscardWinForbiddenPicture = 220;  // 点炮禁胡
inline constexpr int kChowAllowedPicture = 221;        // 可以吃牌
inline constexpr int kDiscardWinAllowedPicture = 222;  // 点炮可胡
inline constexpr int kFirstLetterPicture = 260;        // A..D are 260..263
inline constexpr int kCrossPicture = 264;
inline constexpr int kTickPicture = 265;

class PictureStore {
 public:
  PictureStore();

  // The picture of a training id; a null pixmap for an unknown id.
  const QPixmap& Picture(int id) const;
  int SmallTileId(TileCode kind) const;
  int LargeTileId(TileCode kind) const;

  // The window icon: the bird of the one of bamboo on a square.
  const QIcon& WindowIcon() const { return icon_; }
  const QPixmap& IconPixmap() const { return iconPixmap_; }

 private:
  std::vector<QPixmap> byId_;  // indexed by id; ids are small numbers
  QPixmap none_;
  QPixmap iconPixmap_;
  QIcon icon_;
};

}  // namespace velmora::train
