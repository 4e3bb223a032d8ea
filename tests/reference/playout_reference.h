// The playout written the obvious way: whole count arrays copied at every
// step and the completion test rebuilding its keys each time. The engine's
// playout must give the same BestSteps and multiplier on every row.
#pragma once

#include <cstdint>

#include "engine/hand_shape_tables.h"
#include "engine/playout.h"

namespace velmora::reference {

struct ReferencePlayout {
  const HandShapeTables* tables;
  PlayoutRules rules;
  PlayoutVariant variant;
  const uint8_t* row;
  int depthLimit;
  int bestSteps;
  int winMultiplier;
  uint64_t salt;

  void Play(const TileCounts& hand, int d);

 private:
  bool Complete(const TileCounts& counts) const;
  int Score(const TileCounts& counts) const;
  void DiscardIsolated(TileCounts& counts, int d) const;
};

}  // namespace velmora::reference
