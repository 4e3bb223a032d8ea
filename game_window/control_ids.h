// The numeric ids of the game window's controls: everything the window shows
// or reacts to is named here (which rule each rule box control sets is
// rule_controls.h).
#pragma once

#include <QCoreApplication>
#include <array>
#include <cstddef>

#include "game/seats.h"

namespace velmora::zandor {

// Dialog buttons. Neither is a default or cancel button: Enter, Space and
// Escape belong to the table (keyboard_play.h) and never close the window.
inline constexpr int kHelpButton = 1;
inline constexpr int kStartButton = 2;

// Claim buttons 吃 碰 杠 胡 and the pass cross, in ClaimButton bit order.
inline constexpr int kChowButtonId = 1001;
inline constexpr int kPungButtonId = 1002;
inline constexpr int kKongButtonId = 1003;
inline constexpr int kWinButtonId = 1004;
inline constexpr int kPassButtonId = 1005;
inline constexpr std::array<int, 5> kClaimButtonIds = {kChowButtonId, kPungButtonId, kKongButtonId,
                                                       kWinButtonId, kPassButtonId};
// What a screen reader says for each while no tile is offered (the
// Chinese source texts).
inline constexpr std::array<const char*, 5> kClaimButtonNames = {
    QT_TRANSLATE_NOOP("TableControls", "吃"), QT_TRANSLATE_NOOP("TableControls", "碰"),
    QT_TRANSLATE_NOOP("TableControls", "杠"), QT_TRANSLATE_NOOP("TableControls", "胡"),
    QT_TRANSLATE_NOOP("TableControls", "过")};
// Claim button i's name in the windows' language.
inline QString ClaimButtonName(std::size_t i) {
  return QCoreApplication::translate("TableControls", kClaimButtonNames[i]);
}

// Per seat, East first: slot i of the hand is handBase + i, slot j of meld m
// is meldBase + 4m + j, discard k is discardBase + k.
inline constexpr std::array<int, kSeatCount> kHandBase = {1006, 1048, 1020, 1034};
inline constexpr std::array<int, kSeatCount> kMeldBase = {1162, 1178, 1194, 1210};
inline constexpr std::array<int, kSeatCount> kDiscardBase = {1062, 1110, 1086, 1134};
inline constexpr int kHandSlots = 14;
inline constexpr int kMeldSlots = 16;
inline constexpr int kDiscardSlots = 22;

// Seat-wind markers; the three engine seats' markers toggle their reveal.
inline constexpr std::array<int, kSeatCount> kWindMarkerIds = {1158, 1159, 1160, 1161};

inline constexpr int kCentreSquare = 1226;
inline constexpr int kResultTitle = 1227;
inline constexpr int kResultText = 1249;

// Left panel.
inline constexpr int kRankTitleLabel = 1243;
inline constexpr int kHandHeading = 1242;
inline constexpr int kDealerLabel = 1248;
inline constexpr std::array<int, kSeatCount> kMatchTotalLabels = {1244, 1245, 1246, 1247};
inline constexpr int kHistoryHeading = 1239;
inline constexpr int kStatisticsText = 1253;
inline constexpr int kRulesHeading = 1238;

// The engine seats' difficulty: radios "入门", "标准", "高手" under the
// label "难度" (switched with the rule box), and its line on the scoreboard.
inline constexpr int kDifficultyLabel = 1263;
inline constexpr int kBeginnerRadio = 1264;
inline constexpr int kStandardRadio = 1265;
inline constexpr int kExpertRadio = 1266;
inline constexpr int kDifficultyShownLabel = 1267;
inline constexpr std::array<int, 4> kDifficultyControlIds = {kDifficultyLabel, kBeginnerRadio, kStandardRadio,
                                                             kExpertRadio};

// The rule box's check boxes: their checked state is the setting.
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

inline constexpr int kSuggestButton = 1257;
inline constexpr int kSuggestionLine = 1258;

// The help box's one control.
inline constexpr int kHelpTextEdit = 1256;

// The window's context menu entry that opens the About box, as the system
// command it stands for (the low four bits are ignored when matching).
inline constexpr int kAboutCommand = 16;
// "复盘": the review and replay of the last hand (enabled once a hand ended).
inline constexpr int kReviewButton = 1280;
// On the centre square during a hand: the tiles left in the wall.
inline constexpr int kWallCountLabel = 1281;
// The player's own switches under the rule box, usable at any time: the
// voices (also in the window menu) and 出牌确认.
inline constexpr int kSoundBox = 1282;
inline constexpr int kConfirmDiscardBox = 1283;
// 危险度: each hand tile's risk at its foot (danger_display.h).
inline constexpr int kDangerBox = 1284;

}  // namespace velmora::zandor
