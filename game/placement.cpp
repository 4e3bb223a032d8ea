#include "game/placement.h"

#include <algorithm>
#include <numeric>

namespace velmora {

SeatScores PlacementValues(const SeatScores& matchTotals) {
  std::array<int, kSeatCount> order;
  std::iota(order.begin(), order.end(), 0);
  // Stable, so equal totals keep the seat order East, South, West, North
  // (which only matters for listing: a tied group shares one value).
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return matchTotals[a] > matchTotals[b]; });

  SeatScores placements{};
  for (int first = 0; first < kSeatCount;) {
    int end = first;
    int placeSum = 0;
    while (end < kSeatCount && matchTotals[order[end]] == matchTotals[order[first]]) {
      placeSum += end + 1;  // places are 1-based
      ++end;
    }
    // Integer division, as the file has always held it; with four seats
    // every tie (two, three or four seats) happens to divide exactly.
    const int32_t shared = placeSum * 1000 / (end - first);
    for (int i = first; i < end; ++i) placements[order[i]] = shared;
    first = end;
  }
  return placements;
}

}  // namespace velmora
