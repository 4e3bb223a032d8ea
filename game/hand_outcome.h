// How a hand ended, as EndHand(winner, reason) and ShowHandResult(outcome)
// pass it: a reason 0..3 is the seat whose discard the winner took.
#pragma once

#include <cstdint>

namespace velmora {

// The winner completed the hand with its own draw.
inline constexpr int32_t kSelfDraw = 4;
// Nobody won (wall exhausted or a discard row full); the winner argument is
// then the seat at which play stopped.
inline constexpr int32_t kExhaustiveDraw = 5;

}  // namespace velmora
