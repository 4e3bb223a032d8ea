// Rows of random orders of the tiles a player cannot see.
//
// A tile code fits in a byte and a row never holds more than 122 tiles, so
// rows are stored as 128-byte lines: a quarter of what int rows take, and
// every row starts on a cache-line boundary.
//
// Rows are filled in blocks, each from its own generator (the caller seeds
// it from its seed and the block's index), each row of a block going on
// shuffling from the order the previous row left. The rows therefore depend
// only on the seed and the unseen list, never on how many threads filled
// them. (The training tool does not store its rows: see row_dealer.h.)
#pragma once

#include <cstdint>
#include <memory>

#include "tiles.h"

namespace velmora {

inline constexpr int kSampleRowStride = 128;
inline constexpr int kMaxUnseenTiles = 122;

class SampleRows {
 public:
  SampleRows() = default;
  // Allocates room for `rows` rows once; refilling never allocates.
  explicit SampleRows(int rows);

  int rows() const { return rows_; }
  uint8_t* Row(int i) { return data_.get() + static_cast<size_t>(i) * kSampleRowStride; }
  const uint8_t* Row(int i) const {
    return data_.get() + static_cast<size_t>(i) * kSampleRowStride;
  }
  size_t bytes() const { return static_cast<size_t>(rows_) * kSampleRowStride; }

  // Fills rows [first, first + count) as one fill block, from `unseen` (n
  // tiles, in the order the block starts from) with the given generator seed.
  void FillBlock(int first, int count, const uint8_t* unseen, int n, uint64_t seed);

 private:
  struct Free {
    void operator()(uint8_t* p) const;
  };
  std::unique_ptr<uint8_t[], Free> data_;
  int rows_ = 0;
};

}  // namespace velmora
