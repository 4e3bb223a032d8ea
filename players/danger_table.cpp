#include "players/danger_table.h"

#include <algorithm>

namespace velmora {

double HandTableOpponentDanger(const DangerFeatures& f) {
  if (f[kPassedFeature]) return 0.0005;
  // Wind, dragon, 1/9, 2/8, 3/7, 4-6: the middle tiles fit more waits.
  static constexpr double kByClass[] = {0.006, 0.006, 0.012, 0.018, 0.022, 0.025};
  // By the opponent's discards so far: few early hands are ready.
  static constexpr double kByTurn[] = {0.3, 0.7, 1.1, 1.5, 1.9};
  double p = kByClass[f[kTileClassFeature]] * kByTurn[f[kTurnFeature]];
  const bool honour = f[kTileClassFeature] <= 1;
  if (f[kUnseenFeature] == 0) p *= honour ? 0.05 : 0.5;
  else if (f[kUnseenFeature] == 1 && honour) p *= 0.3;
  if (f[kSujiFeature] == 2) p *= 0.5;
  else if (f[kSujiFeature] == 1) p *= 0.8;
  if (f[kThrownBeforeFeature]) p *= 0.4;
  p *= 1 + 0.5 * f[kMeldsFeature];
  if (f[kMeldSuitFeature] == 1) p *= 1.5;
  else if (f[kMeldSuitFeature] == 2) p *= 0.6;
  return std::min(p, 0.9);
}

DangerEstimate HandTableDanger(const SeatView& view, TileCode tile) {
  return EstimateDanger(view, tile, HandTableOpponentDanger);
}

}  // namespace velmora
