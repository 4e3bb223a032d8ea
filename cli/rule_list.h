// The game's rule settings written as a comma list on the command line:
// chow,discard-win,dealer-double,flush,all-pungs,wild=none|C|P,
// missing=none|honours|dots. Absent switches are off.
#pragma once

#include <string>

#include "game/rule_settings.h"

namespace velmora::cli {

// Fills `rules` from the list; on an unknown entry returns false and sets
// `error` to one line naming it.
bool ParseRuleList(const std::string& list, RuleSettings& rules, std::string& error);

}  // namespace velmora::cli
