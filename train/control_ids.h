// The numeric ids of the training window's controls and where the tile
// controls sit. Every control carries its id, so tests and the layout speak
// of "control 1089" exactly as the rest of the project's documents do.
#pragma once

#include <array>

#include "engine/tiles.h"

namespace velmora::train {

// Buttons.
inline constexpr int kComputeButtonId = 1000;  // "AI计算"
inline constexpr int kClearButtonId = 1001;    // "清空牌局"
inline constexpr int kQuizButtonId = 1101;     // "百万题库"
inline constexpr int kAnalyseButtonId = 1140;  // "全部分析", between the two rows, under "AI计算"

// Text labels (label font, yellow on the cloth).
inline constexpr int kBannerId = 1110;
inline constexpr int kFirstResultId = 1089;
inline constexpr int kSecondResultId = 1090;

// Frame and panels.
inline constexpr int kPaletteFrameId = 1025;
inline constexpr int kFirstRowPanelId = 1088;
inline constexpr int kSecondRowPanelId = 1087;

// The hand: slot i (1..14) is control 1040 + i.
inline constexpr int kFirstHandSlotId = 1041;
inline constexpr int kHandSlots = 14;

// The two after-discard rows: 13 kept tiles, then the discard set apart.
inline constexpr int kFirstRowId = 1055;   // 1055..1067, discard 1068
inline constexpr int kSecondRowId = 1069;  // 1069..1081, discard 1082
inline constexpr int kRowKeptTiles = 13;
inline constexpr int kFirstRowDiscardId = 1068;
inline constexpr int kSecondRowDiscardId = 1082;

// The eight positions under the first row, left to right: dead tiles while
// editing, quiz choices at 1, 3, 5 and 7. The ids are not in order.
inline constexpr int kPositions = 8;
inline constexpr std::array<int, kPositions> kPositionIds{1083, 1085, 1084, 1091,
                                                          1095, 1097, 1096, 1098};
inline constexpr std::array<int, kPositions> kPositionX{210, 245, 280, 315, 350, 385, 420, 455};

// Quiz letters A..D (1102..1105) and answer marks (1106..1109).
inline constexpr int kFirstLetterId = 1102;
inline constexpr int kFirstMarkId = 1106;
inline constexpr int kQuizChoices = 4;
inline constexpr std::array<int, kQuizChoices> kChoiceX{213, 283, 353, 423};

// Rule toggles (pictures that flip on a click).
inline constexpr int kChowToggleId = 1093;
inline constexpr int kWinOnDiscardToggleId = 1094;
// The wild tile of the computations, a button that steps through 无, 中, 白.
inline constexpr int kWildButtonId = 1141;
// How many dead tiles there are in all, when the eight positions hold
// only the first ones.
inline constexpr int kDeadCountId = 1142;

// What the window shows while an evaluation runs (not in the original
// control set: the compute command used to freeze the window instead).
inline constexpr int kProgressBarId = 1120;
inline constexpr int kProgressTextId = 1121;

// The quiz's record and explanations, and the window's one status line.
inline constexpr int kReviewButtonId = 1130;     // "错题回顾"
inline constexpr int kQuizScoreId = 1131;        // accuracy and streak
inline constexpr int kStatusLineId = 1132;       // refusals and the record's state
inline constexpr int kFirstExplanationId = 1133;  // 1133..1136, under the four choices

// The palette: 34 small tiles in display order, five to a row.
struct PaletteEntry {
  int id;
  TileCode kind;
  int x, y;  // dialog units
};
inline constexpr std::array<PaletteEntry, 34> kPalette{{
    {1006, 1, 19, 125},  {1007, 2, 49, 125},  {1008, 3, 79, 125},  {1009, 4, 109, 125},
    {1010, 5, 139, 125}, {1011, 6, 19, 164},  {1012, 7, 49, 164},  {1013, 8, 79, 164},
    {1014, 9, 109, 164}, {1015, 11, 139, 164}, {1016, 12, 19, 203}, {1017, 13, 49, 203},
    {1018, 14, 79, 203}, {1019, 15, 109, 203}, {1020, 16, 139, 203}, {1021, 17, 19, 242},
    {1022, 18, 49, 242}, {1023, 19, 79, 242},  {1024, 21, 109, 242}, {1026, 22, 139, 242},
    {1027, 23, 19, 281}, {1028, 24, 49, 281},  {1029, 25, 79, 281},  {1030, 26, 109, 281},
    {1031, 27, 139, 281}, {1032, 28, 19, 320}, {1033, 29, 49, 320},  {1040, 10, 79, 320},
    {1037, 20, 109, 320}, {1034, 30, 139, 320}, {1036, 31, 19, 359}, {1038, 32, 49, 359},
    {1039, 33, 79, 359}, {1035, 34, 109, 359},
}};

}  // namespace velmora::train
