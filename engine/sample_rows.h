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
// them. (The training tool does not store its rows: the quiz plays each
// row of BlockRows as it comes, the hand value deals its rows on demand, see
// row_dealer.h.)
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>

#include "huge_pages.h"
#include "random.h"
#include "tiles.h"

namespace velmora {

inline constexpr int kSampleRowStride = 128;
inline constexpr int kMaxUnseenTiles = 122;

// One block's rows, one at a time: each row is the previous one shuffled
// on by the block's own generator, the first the unseen list shuffled once.
class BlockRows {
 public:
  // From `unseen` (n tiles, at most kMaxUnseenTiles, in the order the block
  // starts from) with the generator seed of the block.
  BlockRows(const uint8_t* unseen, int n, uint64_t seed) : random_(seed), n_(n) {
    std::memcpy(row_, unseen, static_cast<size_t>(n));
  }
  // The next row (kSampleRowStride bytes, zero past the tiles); valid until
  // the next call.
  const uint8_t* Next() {
    random_.Shuffle(row_, n_);
    return row_;
  }
  // The next rows of two blocks of the same length at once, each the row
  // its own Next would give (see Random::ShuffleInStep); read them through
  // row().
  static void NextInStep(BlockRows& a, BlockRows& b) {
    // The generators work on copies: the row bytes written through the
    // blocks could alias their state as far as the compiler knows, and
    // reloading it after every swap made the fill about 15 % slower.
    Random ra = a.random_, rb = b.random_;
    Random::ShuffleInStep(ra, a.row_, rb, b.row_, a.n_);
    a.random_ = ra;
    b.random_ = rb;
  }
  const uint8_t* row() const { return row_; }

 private:
  Random random_;
  int n_;
  alignas(64) uint8_t row_[kSampleRowStride] = {};
};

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

  // Fills two fill blocks of `count` rows, from row firstA and from row
  // firstB, each from `unseen` (n tiles, in the order the blocks start from)
  // with its own generator seed: the rows BlockRows gives for that seed.
  void FillBlockPair(int firstA, uint64_t seedA, int firstB, uint64_t seedB, int count, const uint8_t* unseen,
                     int n);

 private:
  std::unique_ptr<uint8_t[], FreeHugePages> data_;
  int rows_ = 0;
};

}  // namespace velmora
