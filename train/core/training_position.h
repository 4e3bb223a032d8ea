// The position the training tool edits, computes and quizzes on.
#pragma once

#include "engine/tiles.h"

namespace velmora::train {

inline constexpr int kMaxDeadTiles = 8;

struct TrainingPosition {
  TileCounts hand{};          // MeldWord 0; never a white dragon
  int handSize = 0;           // tiles in hand, 0..14
  TileCode firstDiscard = 0;  // picked discards, 0 = none; only with 14 tiles
  TileCode secondDiscard = 0;
  TileCounts deadTiles{};     // tiles out of play, neither in hand nor wall
  int deadSize = 0;           // 0..8

  void Clear() { *this = TrainingPosition{}; }
};

// Why a position cannot be computed, or an empty string when it can: 14
// tiles, a first discard held, no white dragon, at most 8 dead tiles, at most
// four of a kind counting the dead ones.
const char* PositionProblem(const TrainingPosition& position);

}  // namespace velmora::train
