// The rule box of the main window as the rules see it: which control id sets
// which rule to which value. The window only forwards clicks and asks which
// boxes to check; the mapping lives here so that it can be tested without one.
#pragma once

#include <array>

#include "game/rule_settings.h"

namespace velmora {

// Check boxes: their checked state is the setting.
inline constexpr int kChowAllowedBox = 1229;
inline constexpr int kDiscardWinAllowedBox = 1230;
inline constexpr int kDealerDoubleBox = 1231;
inline constexpr int kFlushBox = 1232;
inline constexpr int kAllPungsBox = 1233;
// Radios "无", "中", "白" under the label "万能牌".
inline constexpr int kNoWildRadio = 1234;
inline constexpr int kRedWildRadio = 1235;
inline constexpr int kWhiteWildRadio = 1236;
inline constexpr int kWildLabel = 1237;
// Radios "无", "风", "饼" under the label "少一门".
inline constexpr int kNoMissingGroupRadio = 1260;
inline constexpr int kMissingHonorsRadio = 1261;
inline constexpr int kMissingDotsRadio = 1262;
inline constexpr int kMissingGroupLabel = 1000;

// Every control SetRuleControlsEnabled switches, all together.
inline constexpr std::array<int, 13> kRuleControlIds = {
    kChowAllowedBox, kDiscardWinAllowedBox, kDealerDoubleBox, kFlushBox,           kAllPungsBox,
    kWildLabel,      kNoWildRadio,          kRedWildRadio,    kWhiteWildRadio,     kMissingGroupLabel,
    kNoMissingGroupRadio, kMissingHonorsRadio, kMissingDotsRadio};

// A click on rule control `controlId`: a check box passes its new checked
// state, a radio ignores `checked`. Returns false (and changes nothing) for an
// id that is not a rule control.
bool ApplyRuleControlClick(RuleSettings& rules, int controlId, bool checked);

// What the rule box shows for these settings: the check box states and the
// one radio of each group to check.
struct RuleControlView {
  bool chowAllowed, discardWinAllowed, dealerDouble, flush, allPungs;
  int wildRadio;
  int missingGroupRadio;
};
RuleControlView RuleControlsFor(const RuleSettings& rules);

}  // namespace velmora
