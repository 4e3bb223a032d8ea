// The project's one pseudo-random generator.
//
// Small state (two 64-bit words), seedable, the same sequence on every
// platform and compiler, and cheap enough to give every worker block its own
// instance, so results never depend on which thread ran which block. The C
// library's rand() has none of these properties.
//
// xoroshiro128** by Blackman and Vigna, seeded through SplitMix64 so that
// nearby seeds (consecutive seconds, consecutive block indices) start far
// apart.
#pragma once

#include <cstdint>
#include <ctime>

namespace velmora {

class Random {
 public:
  explicit Random(uint64_t seed = 0) { Seed(seed); }

  void Seed(uint64_t seed) {
    uint64_t s = seed;
    s0_ = SplitMix(s);
    s1_ = SplitMix(s);
  }

  // Seed for a sub-stream, e.g. one worker block of one sampling.
  static uint64_t Mix(uint64_t seed, uint64_t stream) {
    uint64_t s = seed ^ (0x9e3779b97f4a7c15ull * (stream + 1));
    return SplitMix(s);
  }

  uint64_t Next64() {
    const uint64_t a = s0_;
    uint64_t b = s1_;
    const uint64_t result = Rotl(a * 5, 7) * 9;
    b ^= a;
    s0_ = Rotl(a, 24) ^ b ^ (b << 16);
    s1_ = Rotl(b, 37);
    return result;
  }

  uint32_t Next32() { return static_cast<uint32_t>(Next64() >> 32); }

  // Uniform in 0 .. bound-1 (bound >= 1), without modulo bias
  // (Lemire's multiply-and-reject).
  uint32_t Below(uint32_t bound) {
    uint64_t product = uint64_t(Next32()) * bound;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < bound) {
      const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
      while (low < threshold) {
        product = uint64_t(Next32()) * bound;
        low = static_cast<uint32_t>(product);
      }
    }
    return static_cast<uint32_t>(product >> 32);
  }

  // Fisher-Yates from the top: for i from n down to 2, swap i-1 with a
  // uniform j in 0..i-1.
  template <typename T>
  void Shuffle(T* items, int n) {
    for (int i = n; i > 1; --i) {
      int j = static_cast<int>(Below(static_cast<uint32_t>(i)));
      T swap = items[j];
      items[j] = items[i - 1];
      items[i - 1] = swap;
    }
  }

  // Shuffle of x by a and of y by b at once, swap for swap: the same orders
  // as a.Shuffle(x, n) and b.Shuffle(y, n). Each generator is one chain of
  // dependent steps that every swap waits on; two chains side by side give
  // the processor work while it waits (about a third faster than one shuffle
  // after the other).
  template <typename T>
  static void ShuffleInStep(Random& a, T* x, Random& b, T* y, int n) {
    for (int i = n; i > 1; --i) {
      const int ja = static_cast<int>(a.Below(static_cast<uint32_t>(i)));
      const int jb = static_cast<int>(b.Below(static_cast<uint32_t>(i)));
      T swap = x[ja];
      x[ja] = x[i - 1];
      x[i - 1] = swap;
      swap = y[jb];
      y[jb] = y[i - 1];
      y[i - 1] = swap;
    }
  }

  // The seed the programs use where no seed is given: the clock in whole
  // seconds.
  static uint64_t ClockSeed() { return static_cast<uint64_t>(std::time(nullptr)); }

 private:
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  static uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }

  uint64_t s0_ = 0, s1_ = 0;
};

}  // namespace velmora
