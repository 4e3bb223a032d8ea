// The house rules of a match, chosen between matches.
//
// RuleSettings is the whole set the user picks; RuleSwitches is the part the
// evaluation engine reads. The switches are copied by value to worker threads,
// so they stay a small plain struct with no pointers into the game state.
#pragma once

#include <cstdint>

#include "engine/tiles.h"

namespace velmora {

// Which group MissingGroupRule leaves out of the wall.
enum MissingGroup : int32_t {
  kNoMissingGroup = 0,
  // All seven honour kinds leave, except the wild kind (which keeps its four).
  kMissingHonors = 1,
  kMissingDots = 2,
};

struct RuleSwitches {
  int32_t ChowAllowed = 1;
  int32_t DiscardWinAllowed = 1;
  int32_t FlushRule = 0;
  int32_t AllPungsRule = 0;
  TileCode WildTile = kNoTile;  // 0, kRedDragon (10) or kWhiteDragon (30)

  friend bool operator==(const RuleSwitches&, const RuleSwitches&) = default;
};

// Every flag is 1 = on, 0 = off. The member initialisers are the rules of a
// first start without a statistics file.
struct RuleSettings {
  int32_t MissingGroupRule = kNoMissingGroup;
  TileCode WildTile = kNoTile;
  int32_t AllPungsRule = 0;
  int32_t FlushRule = 0;
  int32_t DealerDoubleRule = 1;
  int32_t ChowAllowed = 1;
  int32_t DiscardWinAllowed = 1;

  RuleSwitches Switches() const {
    return RuleSwitches{ChowAllowed, DiscardWinAllowed, FlushRule, AllPungsRule, WildTile};
  }

  friend bool operator==(const RuleSettings&, const RuleSettings&) = default;
};

inline constexpr RuleSettings kDefaultRuleSettings{};

}  // namespace velmora
