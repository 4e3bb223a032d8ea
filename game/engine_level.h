// The seven tuning parameters every engine seat carries.
//
// Plain integers (parts per 10000, the step exponent per 1000) so that a seat's
// level can be copied to worker threads and changed by a test, e.g. a smaller
// samplesPerWorker to keep a test fast.
#pragma once

#include <cstdint>

namespace velmora {

struct EngineLevel {
  // Sample rows per worker block, and playouts per worker.
  int32_t samplesPerWorker = 10000;
  // A playout's step budget is this times the pool size / 10000 (1.2 x pool).
  int32_t stepBudgetPermyriad = 12000;
  // Width of the near-best band of the discard choice (1.8 %).
  int32_t discardTolerancePermyriad = 180;
  // A claim must reach this share of the no-claim ready value (2x).
  int32_t readyClaimRatioPermyriad = 20000;
  // Cost gain a pung by a seat two or three places after the discarder must bring.
  int32_t pungGainPermyriad = 700;
  // Cost gain a chow or pung by the next seat must bring.
  int32_t nextSeatGainPermyriad = 1100;
  // Exponent applied to the steps a playout needed (1.5).
  int32_t stepExponentPermille = 1500;

  // The band's width as a fraction (0.018).
  double DiscardTolerance() const { return discardTolerancePermyriad / 10000.0; }

  friend bool operator==(const EngineLevel&, const EngineLevel&) = default;
};

// The level all four seats receive at start-up.
inline constexpr EngineLevel kStandardEngineLevel{};

}  // namespace velmora
