// The hand-shape tables for a benchmark, generated once per process rather
// than read from trainss.dat, so a benchmark runs from any folder and never
// times a disk.
#pragma once

#include "engine/hand_shape_tables.h"
#include "engine/table_generator.h"

namespace velmora::bench {

inline const HandShapeTables& GeneratedTables() {
  static const HandShapeTables tables = [] {
    HandShapeTables t;
    GenerateHandShapeTables(t);
    return t;
  }();
  return tables;
}

}  // namespace velmora::bench
