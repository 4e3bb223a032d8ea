// The rule box of the game window: which control sets which rule to which
// value. The rules know only RuleSettings; the ids (control_ids.h) are the
// window's. The window forwards clicks here and asks which boxes to check, so
// the mapping is plain code, tested without a window.
#pragma once

#include "game/rule_settings.h"
#include "game_window/control_ids.h"

namespace velmora::zandor {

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

}  // namespace velmora::zandor
