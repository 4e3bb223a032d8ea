// One seat at the table: its concealed hand, set-aside melds, discard row,
// engine level.
#pragma once

#include <array>
#include <cstdint>

#include "engine/tiles.h"
#include "game/engine_level.h"

namespace velmora {

// Room in a discard row. A hand ends as a draw when any row reaches
// kFullDiscardRow, the length a row has on the table, so no more is used.
inline constexpr int kDiscardRowCapacity = 40;
inline constexpr int kFullDiscardRow = 22;

struct SeatRecord {
  HandSlots hand{};  // slots 0..12 in display order, slot 13 the drawn tile
  MeldRecords melds{};
  int32_t meldCount = 0;
  std::array<TileCode, kDiscardRowCapacity> discards{};  // in order, from slot 0
  int32_t discardCount = 0;
  EngineLevel level = kStandardEngineLevel;
};

}  // namespace velmora
