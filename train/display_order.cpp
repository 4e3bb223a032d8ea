/*
 * Expands counts per kind into a flat list; a zero count adds nothing, and slot 0 is never read.
 */
#include "train/display_order.h"

namespace velmora::train {

TileList ListInDisplayOrder(const TileCounts& counts) {
  TileList list;
  for (TileCode kind : kDisplayOrder)
    for (int copy = 0; copy < counts[kind]; ++copy) list.push_back(kind);
  return list;
}

}  // namespace velmora::train
