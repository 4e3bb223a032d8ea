// Seat numbering shared by every per-seat list and text: the user always sits
// East, the engine plays the other three, and play passes to (s + 1) mod 4,
// so North discards just before the user.
#pragma once

#include <cstdint>

namespace velmora {

inline constexpr int kSeatCount = 4;
inline constexpr int32_t kEastSeat = 0;
inline constexpr int32_t kSouthSeat = 1;
inline constexpr int32_t kWestSeat = 2;
inline constexpr int32_t kNorthSeat = 3;
inline constexpr int32_t kUserSeat = kEastSeat;
// pendingDiscarder when no discard waits for the user's answer.
inline constexpr int32_t kNoSeat = 99;

constexpr int32_t NextSeat(int32_t seat) { return (seat + 1) % kSeatCount; }
// One of the four seats; wide, so that a figure read from outside is tested
// before it is narrowed.
constexpr bool IsSeat(int64_t seat) { return seat >= 0 && seat < kSeatCount; }
constexpr bool IsEngineSeat(int32_t seat) { return seat >= 1 && seat < kSeatCount; }

}  // namespace velmora
