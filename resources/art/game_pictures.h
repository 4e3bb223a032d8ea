#pragma once
// The table game's pictures, by the resource id the game's window uses.
//
// The game keeps 292 pictures in its store, filled in four blocks of
// consecutive ids: 140-240, 242-339, 341-418 and 428-442 (241 and 340 do
// not exist). They are every seat's tile faces, the meld faces, the
// concealed tiles of the engine seats, face-down tiles, the eight seat-wind
// markers and the five claim buttons. The centre square (444) is the one
// game picture outside the store: the window's layout sets it once.
//
// All pictures are drawn, not loaded, so a QGuiApplication must exist
// (text needs the font database).

#include <QImage>
#include <vector>

#include "art/tile_face.h"

namespace velmora::art {

// The tile face sets of the table, one per seat for its hand and discards
// and one, smaller, for its melds. Each holds the 34 kinds.
enum class FaceSet {
  EastLarge,  // the user's hand, 54 x 71, upright
  EastSmall,  // the user's melds and discards, 40 x 53, upright
  SouthFace,  // 53 x 40, top to the left
  SouthMeld,  // 50 x 38, top to the left
  WestFace,   // 40 x 53, upside down
  WestMeld,   // 38 x 50, upside down
  NorthFace,  // 53 x 40, top to the right
  NorthMeld,  // 50 x 38, top to the right
};

// The resource id of a kind's face in a set, or 0 when code is not 1..34.
// South's north wind (242) and West's meld faces from the white dragon on
// (341-345) sit past the missing ids, so callers should not compute ids
// themselves.
int GameFaceId(FaceSet set, TileCode code);

inline constexpr int kCentreSquareId = 444;

// The store's 292 ids in the order the store is filled: the blocks in
// order, each ascending.
const std::vector<int>& BitmapTableIds();

// The picture of a store id or of kCentreSquareId, at its own pixel size
// and turned as the seat it belongs to sees it. Any other id gives a null
// image.
QImage DrawGamePicture(int id);

}  // namespace velmora::art
