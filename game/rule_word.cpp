/*
 * Packs the rule settings into one integer and unpacks them again, each rule in its own bits. Both
 * functions must agree on the shifts, because words already in a file are read with them.
 */
#include "game/rule_word.h"

namespace velmora {

namespace {

int32_t WildCodeOf(TileCode wild) {
  if (wild == kRedDragon) return 1;
  if (wild == kWhiteDragon) return 2;
  return 0;
}

}  // namespace

RuleWord PackRuleWord(const RuleSettings& rules) {
  // The default settings give 64 + 128 + 256 = 448. MissingGroupRule goes in unmasked as the top
  // field, so it must already be 0 to 2.
  return WildCodeOf(rules.WildTile) | (rules.AllPungsRule & 1) << 4 | (rules.FlushRule & 1) << 5 |
         (rules.DealerDoubleRule & 1) << 6 | (rules.DiscardWinAllowed & 1) << 7 |
         (rules.ChowAllowed & 1) << 8 | rules.MissingGroupRule << 9;
}

RuleSettings UnpackRuleWord(RuleWord word) {
  RuleSettings rules;
  // Bit 3 belongs to the wild code's field but no code uses it: read word & 7.
  switch (word & 7) {
    case 1: rules.WildTile = kRedDragon; break;
    case 2: rules.WildTile = kWhiteDragon; break;
    default: rules.WildTile = kNoTile; break;
  }
  rules.AllPungsRule = (word >> 4) & 1;
  rules.FlushRule = (word >> 5) & 1;
  rules.DealerDoubleRule = (word >> 6) & 1;
  rules.DiscardWinAllowed = (word >> 7) & 1;
  rules.ChowAllowed = (word >> 8) & 1;
  const int32_t missing = (word >> 9) & 7;
  rules.MissingGroupRule = missing <= kMissingDots ? missing : kNoMissingGroup;
  return rules;
}

}  // namespace velmora
