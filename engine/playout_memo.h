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
#include <vector>

#include "completion.h"

namespace velmora {

// A call's state: the hand's packed keys after the draw at d (see
// PlayoutHand; every count is then between 0 and 4, so the keys name the
// counts exactly), the meld word and d, in two words. The keys use all of
// `high` and bits 0..31 and 48..55 of `rest`; the meld word (count and
// flags) and the position fit a byte each in the gap between.
struct PlayoutMemoKey {
  uint64_t low = 0, high = 0;

  PlayoutMemoKey() = default;
  PlayoutMemoKey(uint64_t handHigh, uint64_t handRest, int32_t meldWord, int position)
      : low(handHigh),
        high(handRest | uint64_t(uint32_t(position) & 0xff) << 32 | uint64_t(uint32_t(meldWord) & 0xff) << 40) {}
  uint64_t Hash() const {
    const uint64_t z = low * 0x9e3779b97f4a7c15ull ^ high * 0xbf58476d1ce4e5b9ull;
    return z ^ (z >> 29) ^ (z >> 47);
  }
  friend bool operator==(const PlayoutMemoKey&, const PlayoutMemoKey&) = default;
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

  struct Entry {
    PlayoutMemoKey key;
    Result result;
    uint32_t generation = 0;
  };

  // The entry holding `key`'s answer on this row, else the free slot it
  // would take, else nullptr (its neighbourhood is full: the subtree may
  // only be searched again). One probe serves the question and the answer.
  Entry* Look(const PlayoutMemoKey& key) {
    const size_t home = key.Hash() & (kSlots - 1);
    for (size_t i = 0; i < kProbes; ++i) {
      Entry& e = entries_[(home + i) & (kSlots - 1)];
      if (e.generation != generation_ || e.key == key) return &e;
    }
    return nullptr;
  }
  // Whether a looked-up entry holds an answer (else it is a free slot).
  bool Holds(const Entry& e) const { return e.generation == generation_; }

  // Keeps an answer in the entry Look gave. The searches in between may
  // have taken that slot for another state; overwriting theirs only means
  // that state may be searched again.
  void Keep(Entry& e, const PlayoutMemoKey& key, const Result& result) { e = {key, result, generation_}; }

 private:
  static constexpr size_t kSlots = 2048;
  static constexpr size_t kProbes = 8;
  std::vector<Entry> entries_;
  uint32_t generation_ = 1;
};

}  // namespace velmora
