// A tile's name ("六条", "红中") as the window's texts and screen readers
// use it.
#pragma once

#include <QString>

#include "engine/tiles.h"

namespace velmora::zandor {

inline QString TileNameText(TileCode tile) {
  const std::u8string_view name = TileName(tile);
  return QString::fromUtf8(reinterpret_cast<const char*>(name.data()), static_cast<qsizetype>(name.size()));
}

}  // namespace velmora::zandor
