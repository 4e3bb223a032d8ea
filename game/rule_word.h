// The rule settings packed into the one integer that opens each match record
// of the statistics file.
//
// Bits 0..3 wild code (0 none, 1 red dragon, 2 white dragon), 4 all pungs,
// 5 flush, 6 dealer doubling, 7 win on a discard, 8 chow, 9 and up the
// missing group. 0x1F0 is therefore "every switch on, no wild, nothing left out".
#pragma once

#include <cstdint>

#include "game/rule_settings.h"

namespace velmora {

using RuleWord = int32_t;

// The word a statistics file that holds no record yet stands for.
inline constexpr RuleWord kEmptyFileRuleWord = 0x1F0;

RuleWord PackRuleWord(const RuleSettings& rules);

// Valid words decode exactly. A damaged word never reaches the engine: a wild
// code other than 0..2 decodes as no wild tile and a missing-group code other
// than 0..2 as no group left out, since any other value would make an
// ordinary tile kind act as the wild tile or build a wall no rule describes.
RuleSettings UnpackRuleWord(RuleWord word);

}  // namespace velmora
