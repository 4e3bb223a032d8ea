// The three levels a risk is shown in, to the player and in the review.
//
// The base rate of a throw being won on is 2.7 % (players/danger_model.dat's
// training hands); the model's top decile starts near 5 % and averages
// 14 %, its lower half lies under 0.5 %. Below 1 % a throw is safe for
// practical purposes, from 5 % (about twice the base rate, the top sixth of
// throws) it is dangerous: a deal-in on such a tile was foreseeable, and the
// review counts it as a mistake whatever the speed figures said.
#pragma once

namespace velmora {

inline constexpr double kCautionRisk = 0.01;
inline constexpr double kDangerousRisk = 0.05;

enum class DangerLevel { Safe, Caution, Dangerous };

inline DangerLevel DangerLevelOf(double probability) {
  if (probability >= kDangerousRisk) return DangerLevel::Dangerous;
  return probability >= kCautionRisk ? DangerLevel::Caution : DangerLevel::Safe;
}

}  // namespace velmora
