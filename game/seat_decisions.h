// What a seat decides at a claim, and the two figures by which the engine
// judges a hand: the answers the table acts on and the window shows,
// whoever made them.
#pragma once

#include "engine/tiles.h"

namespace velmora {

enum class ClaimChoice { None, ChowBelow, ChowAround, ChowAbove, Pung, Kong };

struct ClaimDecision {
  ClaimChoice choice = ClaimChoice::None;
  TileCode discard = kNoTile;  // what the seat throws after a chow or pung
};

struct HandJudgement {
  double cost = 0;        // +infinity when no playout won
  double readyValue = 0;  // 0 unless the hand is ready
};

}  // namespace velmora
