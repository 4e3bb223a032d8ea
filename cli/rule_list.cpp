/*
 * Reads a comma list of rule names into RuleSettings. Every setting starts switched off, each
 * entry is matched in full against the known names, and the caller's settings are replaced only
 * when the whole list is good.
 */
#include "rule_list.h"

#include <set>
#include <sstream>

#include "engine/hand_notation.h"
#include "engine/quoted_input.h"

namespace velmora::cli {

bool ParseRuleList(const std::string& list, RuleSettings& rules, std::string& error) {
  // Built aside so that a bad entry leaves `rules` untouched.
  RuleSettings parsed{};
  parsed.ChowAllowed = parsed.DiscardWinAllowed = parsed.DealerDoubleRule = 0;
  parsed.FlushRule = parsed.AllPungsRule = 0;
  parsed.WildTile = kNoTile;
  parsed.MissingGroupRule = kNoMissingGroup;
  std::stringstream entries(list);
  std::string entry;
  // A setting named twice ("wild=C,wild=P") is refused: taking the last
  // one would silently ignore what the user wrote first.
  std::set<std::string> settingsSeen;
  while (std::getline(entries, entry, ',')) {
    // Stray commas are harmless, and an empty list gives all rules off.
    if (entry.empty()) continue;
    // The part before '=' is the setting; without '=' it is the whole entry. So
    // "missing=dots,missing=none" repeats "missing" and is refused.
    const std::string setting = entry.substr(0, entry.find('='));
    if (!settingsSeen.insert(setting).second) {
      error = "rule " + QuotedInput(setting) + " given more than once in " + QuotedInput(list);
      return false;
    }
    if (entry == "chow") parsed.ChowAllowed = 1;
    else if (entry == "discard-win") parsed.DiscardWinAllowed = 1;
    else if (entry == "dealer-double") parsed.DealerDoubleRule = 1;
    else if (entry == "flush") parsed.FlushRule = 1;
    else if (entry == "all-pungs") parsed.AllPungsRule = 1;
    else if (std::string_view(entry).starts_with("wild=") &&
             WildFromName(std::string_view(entry).substr(5), parsed.WildTile)) {
      // WildFromName has set it.
    }
    else if (entry == "missing=none") parsed.MissingGroupRule = kNoMissingGroup;
    else if (entry == "missing=honours") parsed.MissingGroupRule = kMissingHonors;
    else if (entry == "missing=dots") parsed.MissingGroupRule = kMissingDots;
    else {
      // A "wild=" entry with an unknown name also ends here. Spaces are not trimmed, so in "chow,
      // flush" the second entry is unknown.
      error = "unknown rule " + QuotedInput(entry) +
              " (rules: chow, discard-win, dealer-double, flush, all-pungs, "
              "wild=none|C|P, missing=none|honours|dots)";
      return false;
    }
  }
  rules = parsed;
  return true;
}

}  // namespace velmora::cli
