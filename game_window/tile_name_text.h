// A tile's name ("六条", "红中"; "6 Bamboo" in English) as the window's
// texts and screen readers use it.
#pragma once

#include <QString>

#include "engine/tiles.h"
#include "ui/game_texts.h"

namespace velmora::zandor {

inline QString TileNameText(TileCode tile) { return ui::TileText(tile); }

}  // namespace velmora::zandor
