// One sample row dealt on demand: a random order of the unseen tiles whose
// positions are drawn only as far as a playout reads them.
//
// A hand-value playout reads a row only up to shortly after its best win
// (about a third of the row on a two-away hand) and each row is read once
// per discard, so dealing the rest, and storing 800,000 rows of it, would be
// most of the cost of a value. The dealer shuffles forward (position i takes
// a uniform pick of the tiles not yet placed), so a prefix is final as soon
// as it is dealt, and every row has its own generator, seeded from the set's
// seed and the row's index: a row is the same however far it was read
// before, on whichever thread, and for every discard judged on it.
#pragma once

#include <cstdint>
#include <cstring>

#include "random.h"
#include "sample_rows.h"

namespace velmora {

class RowDealer {
 public:
  // Starts row `index` of the set `seed` over the n unseen tiles (at most
  // kMaxUnseenTiles), in the order given; nothing is dealt yet.
  void Start(const uint8_t* unseen, int n, uint64_t seed, uint64_t index) {
    std::memcpy(tiles_, unseen, static_cast<size_t>(n));
    n_ = n;
    dealt_ = 0;
    random_.Seed(Random::Mix(seed, index));
  }

  // Positions 0 .. dealt() - 1 are final.
  const uint8_t* row() const { return tiles_; }
  int dealt() const { return dealt_; }

  // Deals through `position` and a little beyond, so that the next turns of
  // the table find their positions dealt.
  void DealThrough(int position) {
    int last = position + kDealAhead;
    if (last > n_ - 1) last = n_ - 1;
    for (int i = dealt_; i <= last; ++i) {
      const int j = i + static_cast<int>(random_.Below(static_cast<uint32_t>(n_ - i)));
      const uint8_t swap = tiles_[j];
      tiles_[j] = tiles_[i];
      tiles_[i] = swap;
    }
    if (last + 1 > dealt_) dealt_ = last + 1;
  }
  void DealAll() { DealThrough(n_ - 1); }

 private:
  static constexpr int kDealAhead = 4;
  alignas(64) uint8_t tiles_[kSampleRowStride] = {};
  int n_ = 0;
  int dealt_ = 0;
  Random random_;
};

}  // namespace velmora
