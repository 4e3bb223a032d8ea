// What the user may do at this moment. The turn loop stops whenever the user
// has to answer and records the open question here; every command checks it
// first, which is also what keeps a click from starting play while an engine
// seat is still thinking.
#pragma once

#include <cstdint>

namespace velmora {

enum class PromptState : int32_t {
  NoPrompt = 0,           // engine seats playing, or the hand is over
  OwnDrawPrompt = 1,      // the user's draw completes the hand or allows a kong
  DiscardPrompt = 2,      // the user must discard
  LeftDiscardPrompt = 3,  // North's discard may be chowed, punged, konged or won
  PungPrompt = 4,         // South's or West's discard may be punged (or konged)
  DiscardWinPrompt = 5,   // a discard completes the user's hand
};

// Bits of GameState::chowOptions for a discarded tile t.
inline constexpr int32_t kChowBelow = 4;   // t-2, t-1, t
inline constexpr int32_t kChowAround = 2;  // t-1, t, t+1
inline constexpr int32_t kChowAbove = 1;   // t, t+1, t+2
// Claim option bit beside the chow bits: the next seat holds two or more of t.
inline constexpr int32_t kPungOption = 8;

}  // namespace velmora
