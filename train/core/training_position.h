// The position the training tool edits, computes and quizzes on.
#pragma once

#include "engine/tiles.h"

namespace velmora::train {

struct TrainingPosition {
  TileCounts hand{};          // MeldWord 0
  int handSize = 0;           // tiles in hand, 0..14
  TileCode firstDiscard = 0;  // picked discards, 0 = none; only with 14 tiles
  TileCode secondDiscard = 0;
  TileCounts deadTiles{};     // tiles out of play, neither in hand nor wall
  int deadSize = 0;           // any number: four of a kind, hand and dead together, is the limit

  void Clear() { *this = TrainingPosition{}; }
};

// Why a position cannot be computed, or an empty string when it can: 14
// tiles, a first discard held, at most four of a kind counting the dead
// ones.
const char* PositionProblem(const TrainingPosition& position);

}  // namespace velmora::train
