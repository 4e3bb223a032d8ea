/*
 * Translates between the rule settings and the controls that show them. ApplyRuleControlClick
 * writes one click into the settings and RuleControlsFor reads the settings back into control
 * states, so a rule added to one needs its counterpart in the other.
 */
#include "game_window/rule_controls.h"

namespace velmora::zandor {

// Changes the one field its control stands for. Radio buttons set their value whatever `checked`
// says. An unknown id returns false and leaves the rules untouched, so the caller can handle it
// elsewhere.
bool ApplyRuleControlClick(RuleSettings& rules, int controlId, bool checked) {
  const int32_t flag = checked ? 1 : 0;
  switch (controlId) {
    case kChowAllowedBox: rules.ChowAllowed = flag; return true;
    case kDiscardWinAllowedBox: rules.DiscardWinAllowed = flag; return true;
    case kDealerDoubleBox: rules.DealerDoubleRule = flag; return true;
    case kFlushBox: rules.FlushRule = flag; return true;
    case kAllPungsBox: rules.AllPungsRule = flag; return true;
    case kNoWildRadio: rules.WildTile = kNoTile; return true;
    case kRedWildRadio: rules.WildTile = kRedDragon; return true;
    case kWhiteWildRadio: rules.WildTile = kWhiteDragon; return true;
    case kNoMissingGroupRadio: rules.MissingGroupRule = kNoMissingGroup; return true;
    case kMissingHonorsRadio: rules.MissingGroupRule = kMissingHonors; return true;
    case kMissingDotsRadio: rules.MissingGroupRule = kMissingDots; return true;
    default: return false;
  }
}

RuleControlView RuleControlsFor(const RuleSettings& rules) {
  RuleControlView view{};
  view.chowAllowed = rules.ChowAllowed != 0;
  view.discardWinAllowed = rules.DiscardWinAllowed != 0;
  view.dealerDouble = rules.DealerDoubleRule != 0;
  view.flush = rules.FlushRule != 0;
  view.allPungs = rules.AllPungsRule != 0;
  // Any other wild tile selects the "none" button, so exactly one radio is named; the missing
  // group below works alike.
  view.wildRadio = rules.WildTile == kRedDragon     ? kRedWildRadio
                   : rules.WildTile == kWhiteDragon ? kWhiteWildRadio
                                                    : kNoWildRadio;
  view.missingGroupRadio = rules.MissingGroupRule == kMissingHonors ? kMissingHonorsRadio
                           : rules.MissingGroupRule == kMissingDots ? kMissingDotsRadio
                                                                    : kNoMissingGroupRadio;
  return view;
}

}  // namespace velmora::zandor
