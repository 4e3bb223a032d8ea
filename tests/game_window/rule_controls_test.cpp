/*
 * Checks the two-way mapping between RuleSettings and the dialog's rule controls:
 * ApplyRuleControlClick turns a click into a changed rule, and RuleControlsFor turns rules into
 * check marks and selected radios. No window is opened; plain ids and structs go in and come out.
 */
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game_window/control_ids.h"
#include "game_window/rule_controls.h"

namespace velmora::zandor {
namespace {

TEST(RuleControls, FirstStartChecksTheDefaultBoxes) {
  const GameState state;
  // "无" selected in both radio groups, the three switches on checked.
  RuleControlView boxes = RuleControlsFor(state.rules);
  EXPECT_TRUE(boxes.chowAllowed && boxes.discardWinAllowed && boxes.dealerDouble);
  EXPECT_FALSE(boxes.flush || boxes.allPungs);
  EXPECT_EQ(boxes.wildRadio, kNoWildRadio);
  EXPECT_EQ(boxes.missingGroupRadio, kNoMissingGroupRadio);
}

TEST(RuleControls, EachControlSetsItsRule) {
  struct Case {
    int control;
    bool checked;
    RuleSettings expected;
  };
  // Changes one field of the default rules, so comparing whole structs also catches a click that
  // disturbs another rule.
  auto with = [](auto change) {
    RuleSettings rules;
    change(rules);
    return rules;
  };
  const Case cases[] = {
      {kChowAllowedBox, false, with([](RuleSettings& r) { r.ChowAllowed = 0; })},
      {kDiscardWinAllowedBox, false, with([](RuleSettings& r) { r.DiscardWinAllowed = 0; })},
      {kDealerDoubleBox, false, with([](RuleSettings& r) { r.DealerDoubleRule = 0; })},
      {kFlushBox, true, with([](RuleSettings& r) { r.FlushRule = 1; })},
      {kAllPungsBox, true, with([](RuleSettings& r) { r.AllPungsRule = 1; })},
      {kRedWildRadio, false, with([](RuleSettings& r) { r.WildTile = kRedDragon; })},
      {kWhiteWildRadio, true, with([](RuleSettings& r) { r.WildTile = kWhiteDragon; })},
      {kMissingHonorsRadio, true, with([](RuleSettings& r) { r.MissingGroupRule = kMissingHonors; })},
      {kMissingDotsRadio, true, with([](RuleSettings& r) { r.MissingGroupRule = kMissingDots; })},
  };
  for (const Case& c : cases) {
    RuleSettings rules;
    EXPECT_TRUE(ApplyRuleControlClick(rules, c.control, c.checked));
    EXPECT_EQ(rules, c.expected) << c.control;
    RuleControlView view = RuleControlsFor(rules);
    // Only radios are read back through the view. This relies on the wild radios' ids being
    // consecutive and, below, on no other control in the table having an id from
    // kNoMissingGroupRadio up.
    if (c.control >= kNoWildRadio && c.control <= kWhiteWildRadio) {
      EXPECT_EQ(view.wildRadio, c.control);
    }
    if (c.control >= kNoMissingGroupRadio) {
      EXPECT_EQ(view.missingGroupRadio, c.control);
    }
  }

  // Both rules start away from their defaults; otherwise the two clicks below could do nothing and
  // still pass.
  RuleSettings rules;
  rules.WildTile = kRedDragon;
  rules.MissingGroupRule = kMissingDots;
  ApplyRuleControlClick(rules, kNoWildRadio, true);
  ApplyRuleControlClick(rules, kNoMissingGroupRadio, true);
  EXPECT_EQ(rules, kDefaultRuleSettings);
  // Labels, Start, claim buttons: not rule controls.
  for (int other : {kWildLabel, kMissingGroupLabel, kStartButton, kChowButtonId})
    EXPECT_FALSE(ApplyRuleControlClick(rules, other, true));
  EXPECT_EQ(rules, kDefaultRuleSettings);
}

}  // namespace
}  // namespace velmora::zandor
