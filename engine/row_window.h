// What the rest of a row can still bring a hand.
//
// A line of play at position d can only ever take tiles from positions d
// onwards, and records a win only before BestSteps: whatever it draws or
// claims, its hand stays within the hand it holds now plus the tiles at
// d .. BestSteps - 1. When even all of those together contain no complete
// hand, nothing below the line can record a win, and it is cut. The test is
// exact, like the step cuts: it drops only lines that would record nothing.
//
// The tiles' packed keys (as PlayoutHand keeps them) are summed from the top
// of the row as far as the window has been asked for, so any stretch of the
// row is two subtractions. A count in the sum never passes 4: the row holds
// only tiles the hand does not, at most four of a kind in all.
#pragma once

#include <cstdint>

#include "playout_hand.h"
#include "sample_rows.h"

namespace velmora {

class RowWindow {
 public:
  // A new row: nothing summed yet.
  void Reset() { summed_ = 0; }

  // Sums the row's tiles up to position `end` (exclusive); positions below
  // `end` must be dealt.
  void SumThrough(const uint8_t* row, const KindSlots& slots, int end) {
    for (int i = summed_; i < end; ++i) {
      high_[i + 1] = high_[i] + slots[row[i]].high;
      rest_[i + 1] = rest_[i] + slots[row[i]].rest;
    }
    if (end > summed_) summed_ = end;
  }
  int summed() const { return summed_; }

  // The packed keys of positions [from, end), both within what is summed.
  uint64_t High(int from, int end) const { return high_[end] - high_[from]; }
  uint64_t Rest(int from, int end) const { return rest_[end] - rest_[from]; }

 private:
  int summed_ = 0;
  uint64_t high_[kSampleRowStride + 1] = {};
  uint64_t rest_[kSampleRowStride + 1] = {};
};

}  // namespace velmora
