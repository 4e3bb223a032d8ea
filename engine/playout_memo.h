// What the game playout has already found on the current row.
//
// An engine seat judges every candidate discard on the same rows, and the
// game variant throws its isolated tiles as it goes, so two candidates'
// lines of play often meet in the same hand at the same position; so do
// claims taken in a different order. A call's result depends only on the
// hand, the position and the row, so the second visit can take the first
// one's answer instead of searching the subtree again.
//
// Two kinds of answer are kept. When the subtree recorded a win, its
// earliest step and that win's multiplier are final (cutting never hides a
// win at or below the budget a call starts with). When it recorded none,
// all that is known is that nothing in it wins by the budget it started
// with; a later visit with a larger budget searches again.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "completion.h"

namespace velmora {

// A call's state: the hand's keys after the draw at d (so every count is
// between 0 and 4 and the keys name the counts exactly), the meld word and d.
struct PlayoutMemoKey {
  ShapeKeys keys;
  int32_t meldWord = 0;
  int32_t position = 0;

  // Independent products, so that they overlap in the processor.
  uint64_t Hash() const {
    uint64_t w[4];
    std::memcpy(w, keys.k, sizeof w);
    const uint64_t z = w[0] * 0x9e3779b97f4a7c15ull ^ w[1] * 0xbf58476d1ce4e5b9ull ^
                       w[2] * 0x94d049bb133111ebull ^ w[3] * 0xd6e8feb86659fd93ull ^
                       (uint64_t(uint32_t(meldWord)) << 32 | uint32_t(position)) * 0xa0761d6478bd642full;
    return z ^ (z >> 29) ^ (z >> 47);
  }
  friend bool operator==(const PlayoutMemoKey& a, const PlayoutMemoKey& b) {
    return a.meldWord == b.meldWord && a.position == b.position &&
           std::memcmp(a.keys.k, b.keys.k, sizeof a.keys.k) == 0;
  }
};

class PlayoutMemo {
 public:
  struct Result {
    int16_t steps = 0;       // exact: the subtree's earliest win; else the budget it was searched with
    uint8_t multiplier = 0;  // exact only
    bool exact = false;
  };

  PlayoutMemo() : entries_(kSlots) {}

  // Forgets every answer: the next row is another future.
  void NextRow() {
    if (++generation_ == 0) {
      for (Entry& e : entries_) e.generation = 0;
      generation_ = 1;
    }
  }

  const Result* Find(const PlayoutMemoKey& key) const {
    const size_t home = key.Hash() & (kSlots - 1);
    for (size_t i = 0; i < kProbes; ++i) {
      const Entry& e = entries_[(home + i) & (kSlots - 1)];
      if (e.generation != generation_) return nullptr;
      if (e.key == key) return &e.result;
    }
    return nullptr;
  }

  // Keeps the answer when there is room near its home slot; a full
  // neighbourhood only means the subtree may be searched again.
  void Store(const PlayoutMemoKey& key, const Result& result) {
    const size_t home = key.Hash() & (kSlots - 1);
    for (size_t i = 0; i < kProbes; ++i) {
      Entry& e = entries_[(home + i) & (kSlots - 1)];
      if (e.generation != generation_ || e.key == key) {
        e = {key, result, generation_};
        return;
      }
    }
  }

 private:
  static constexpr size_t kSlots = 2048;
  static constexpr size_t kProbes = 8;
  struct Entry {
    PlayoutMemoKey key;
    Result result;
    uint32_t generation = 0;
  };
  std::vector<Entry> entries_;
  uint32_t generation_ = 1;
};

}  // namespace velmora
