// The hand-shape tables generated in memory once per test process, for the
// suites that need tables without reading the build's file.
#pragma once

#include "engine/hand_shape_tables.h"
#include "engine/table_generator.h"

namespace velmora::reference {

inline const HandShapeTables& GeneratedTables() {
  static const HandShapeTables tables = [] {
    HandShapeTables generated;
    GenerateHandShapeTables(generated);
    return generated;
  }();
  return tables;
}

}  // namespace velmora::reference
