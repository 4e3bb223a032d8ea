// Which recorded voice an engine seat plays for each of its actions. Only
// seats 1..3 speak; the user's own actions are silent.
//
// The tile voices come in threes, one triple per kind in TileCode order
// (South, West, North), starting at 445 for one-dots; the claim voices follow
// from 547 as one triple per claim.
#pragma once

#include "engine/tiles.h"

namespace velmora {

constexpr int TileVoice(int seat, TileCode tile) { return 441 + 3 * tile + seat; }  // 445..546
constexpr int ChowVoice(int seat) { return 546 + seat; }                           // 547..549
constexpr int PungVoice(int seat) { return 549 + seat; }                           // 550..552
constexpr int KongVoice(int seat) { return 552 + seat; }                           // 553..555
constexpr int WinVoice(int seat) { return 555 + seat; }                            // 556..558

}  // namespace velmora
