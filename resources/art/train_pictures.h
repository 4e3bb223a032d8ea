#pragma once
// The training tool's pictures, by the resource id its window uses. The
// ids overlap the game's but name different pictures, so the two programs
// each have their own lookup.
//
// Small tiles (50 x 66) serve the palette, the two rows and the dead
// tiles; large tiles (75 x 98) the hand. The rest: the row panel (204,
// 800 x 120), the rule-toggle captions 219-222 (100 x 40), the choice
// letters A-D 260-263, the red cross 264 and the tick 265 (40 x 40).
//
// All pictures are drawn, not loaded, so a QGuiApplication must exist.

#include <QImage>
#include <vector>

#include "art/tile_face.h"

namespace velmora::art {

// The resource ids of a kind's small and large tile, or 0 when code is
// not 1..34. The ids follow no simple rule, hence the lookups.
int TrainSmallTileId(TileCode code);
int TrainLargeTileId(TileCode code);

// Every picture id of the training tool, ascending.
const std::vector<int>& TrainPictureIds();

// The picture of one of TrainPictureIds at its own pixel size; any other
// id gives a null image.
QImage DrawTrainPicture(int id);

}  // namespace velmora::art
