/*
 * Builds the fixed list of the table's controls and hands it out. BuildControls appends the centre
 * square, the tile slots, the wind markers, the claim buttons, the result texts, the left panel
 * and the bottom row in that order, with AddTileSlots adding 14 hand, 16 meld and 22 discard
 * places for each seat. MainWindowControls keeps the finished list and PlaceOf searches it by id.
 * An entry's position counts as much as its coordinates: moving one can change what covers what
 * and which radios exclude each other.
 */
#include "game_window/table_layout.h"

#include <QtGlobal>
#include <array>

#include "game/rule_controls.h"
#include "game_window/control_ids.h"

namespace velmora::zandor {

namespace {

using K = ControlKind;

// One slot picture, hidden until the table shows a tile in it.
void AddSlot(std::vector<ControlPlace>& out, int id, bool clickable, int x, int y, int width, int height) {
  // Picture id 0 makes the dialog's start-up loop, which sets the layout's own pictures, pass the
  // slot over.
  out.push_back({id, clickable ? K::ClickPicture : K::Picture, x, y, width, height, nullptr, 0, false});
}

// Each seat's hand along its edge, its melds beside the hand and its discard
// row in front of it, turned towards the centre. A meld's fourth place, the
// kong's fourth tile, lies on its middle tile, raised towards the centre of
// the table, so that a kong reads as three tiles with one on top.
void AddTileSlots(std::vector<ControlPlace>& out) {
  // East, the user: the bottom row; slot 13, the fresh tile, set apart.
  constexpr std::array<int, 14> eastHandX = {145, 176, 206, 237, 268, 298, 329,
                                             360, 390, 421, 452, 482, 513, 553};
  // Slot i gets the id kHandBase[0] + i, the same sum the dialog uses to connect the clicks, so
  // the order of the positions must stay that of the slots. Slot 12 ends at 513 + 31 = 544 and
  // slot 13 starts at 553, which leaves the gap of 9 units.
  for (int i = 0; i < 14; ++i) AddSlot(out, kHandBase[0] + i, true, eastHandX[i], 335, 31, 41);
  constexpr std::array<int, 16> eastMeldX = {137, 160, 183, 160, 232, 255, 278, 255,
                                             327, 350, 373, 350, 421, 444, 467, 444};
  // j / 4 is the meld and j % 4 the place in it. For j = 7, the fourth place of the second meld, x
  // is 255 as for j = 5, but y is 333 instead of 340. It has to be added after the middle tile to
  // lie on top of it.
  for (int j = 0; j < 16; ++j) AddSlot(out, kMeldBase[0] + j, false, eastMeldX[j], j % 4 == 3 ? 333 : 340, 23, 30);
  constexpr std::array<int, 3> eastRowY = {241, 272, 303};
  // The three rows take 8, 8 and 6 tiles, the first nearest the centre. k = 21 is column 5 of row
  // 2, so x = 313 + 22 * 5 = 423 and y = 303.
  for (int k = 0; k < 22; ++k) AddSlot(out, kDiscardBase[0] + k, false, 313 + 22 * (k % 8), eastRowY[k / 8], 23, 30);

  // South: the right edge, slot 0 at the bottom.
  constexpr std::array<int, 14> southHandY = {306, 284, 262, 240, 218, 196, 174,
                                              152, 130, 108, 86, 64, 42, 18};
  // The slots are 22 apart, but the last step is 24 (42 to 18), which leaves one clear unit before
  // the fresh tile.
  for (int i = 0; i < 14; ++i) AddSlot(out, kHandBase[1] + i, false, 560, southHandY[i], 14, 23);
  constexpr std::array<int, 16> southMeldY = {306, 285, 264, 285, 240, 219, 198, 219,
                                              174, 153, 132, 153, 108, 86, 65, 86};
  // Towards the centre is to the left here, so the fourth tile moves from x 564 to 558.
  for (int j = 0; j < 16; ++j) AddSlot(out, kMeldBase[1] + j, false, j % 4 == 3 ? 558 : 564, southMeldY[j], 29, 22);
  constexpr std::array<int, 3> southColumnX = {422, 453, 484};
  constexpr std::array<int, 8> southRowY = {215, 193, 172, 150, 129, 108, 86, 65};
  // For the side seats the roles swap: k / 8 picks the column and k % 8 the place along it. k = 10
  // gives x 453 and y 172.
  for (int k = 0; k < 22; ++k)
    AddSlot(out, kDiscardBase[1] + k, false, southColumnX[k / 8], southRowY[k % 8], 30, 23);

  // West: the top edge, slot 0 at the right.
  constexpr std::array<int, 14> westHandX = {509, 486, 463, 440, 417, 394, 371,
                                             348, 325, 302, 279, 256, 233, 204};
  for (int i = 0; i < 14; ++i) AddSlot(out, kHandBase[2] + i, false, westHandX[i], 7, 23, 30);
  constexpr std::array<int, 16> westMeldX = {510, 489, 468, 489, 441, 420, 398, 420,
                                             373, 352, 330, 352, 304, 282, 261, 282};
  // Seen from the top edge, towards the centre is down: y 14 instead of 8.
  for (int j = 0; j < 16; ++j) AddSlot(out, kMeldBase[2] + j, false, westMeldX[j], j % 4 == 3 ? 14 : 8, 22, 29);
  constexpr std::array<int, 8> westColumnX = {394, 372, 350, 328, 306, 284, 262, 240};
  for (int k = 0; k < 22; ++k) {
    // The last four of the third row sit one unit lower.
    const int y = k < 8 ? 100 : k < 16 ? 69 : k < 18 ? 38 : 39;
    // k = 20 is place 4 of the third row, so x is 306 and y is 39.
    AddSlot(out, kDiscardBase[2] + k, false, westColumnX[k % 8], y, 23, 30);
  }

  // North: the left edge of the table, slot 0 at the top.
  constexpr std::array<int, 14> northHandY = {20, 42, 64, 86, 108, 130, 152,
                                              174, 196, 218, 240, 262, 284, 308};
  for (int i = 0; i < 14; ++i) AddSlot(out, kHandBase[3] + i, false, 160, northHandY[i], 15, 23);
  constexpr std::array<int, 16> northMeldY = {20, 41, 62, 41, 86, 107, 128, 107,
                                              152, 173, 194, 173, 218, 239, 260, 239};
  // Here the fourth tile moves right, from x 138 to 144.
  for (int j = 0; j < 16; ++j) AddSlot(out, kMeldBase[3] + j, false, j % 4 == 3 ? 144 : 138, northMeldY[j], 29, 22);
  constexpr std::array<int, 3> northColumnX = {278, 247, 216};
  constexpr std::array<int, 8> northRowY = {134, 156, 177, 199, 220, 241, 263, 284};
  // The first column ends at 278 + 30 = 308, just short of the centre square at 314, and the later
  // ones go outwards. k = 9 gives x 247 and y 156.
  for (int k = 0; k < 22; ++k)
    AddSlot(out, kDiscardBase[3] + k, false, northColumnX[k / 8], northRowY[k % 8], 30, 23);
}

std::vector<ControlPlace> BuildControls() {
  using F = LabelFontSize;
  std::vector<ControlPlace> out;
  // Added first because the result title and text have places inside its area, 314 to 417 across
  // and 134 to 237 down.
  out.push_back({kCentreSquare, K::Picture, 314, 134, 103, 103, nullptr, 444, true});
  AddTileSlots(out);

  // The user's own marker is a plain picture: the dialog connects the reveal click to the other
  // three seats' markers.
  out.push_back({kWindMarkerIds[0], K::Picture, 192, 305, 18, 18, nullptr, 0, false});
  out.push_back({kWindMarkerIds[1], K::ClickPicture, 525, 274, 18, 18, nullptr, 0, false});
  out.push_back({kWindMarkerIds[2], K::ClickPicture, 477, 45, 18, 18, nullptr, 0, false});
  out.push_back({kWindMarkerIds[3], K::ClickPicture, 190, 56, 18, 18, nullptr, 0, false});

  // On screen the buttons stand 30 units apart from x 400 to 520, whatever their order here. Kong
  // and Pung cover the last two places of East's third discard row (x 401 and 423), so these
  // entries must follow AddTileSlots.
  out.push_back({kChowButtonId, K::ClickPicture, 460, 306, 29, 29, nullptr, 414, false});
  out.push_back({kPungButtonId, K::ClickPicture, 430, 306, 29, 29, nullptr, 417, false});
  out.push_back({kKongButtonId, K::ClickPicture, 400, 306, 29, 29, nullptr, 415, false});
  out.push_back({kWinButtonId, K::ClickPicture, 490, 306, 29, 29, nullptr, 416, false});
  out.push_back({kPassButtonId, K::ClickPicture, 520, 306, 29, 29, nullptr, 418, false});

  // QT_TRANSLATE_NOOP only marks the literal for the translation tools and leaves the Chinese
  // source in the list. The translation is looked up when the text is used, so this list, built
  // once, does not depend on the language.
  out.push_back({kResultTitle, K::CentredBoth, 331, 143, 69, 23, QT_TRANSLATE_NOOP("TableLayout", "东方胜"), 0, false, F::Large});
  out.push_back({kResultText, K::Label, 325, 182, 86, 45, QT_TRANSLATE_NOOP("TableLayout", "东：0分"), 0, false, F::Small});

  out.push_back({kRankTitleLabel, K::Label, 45, 13, 80, 12, QT_TRANSLATE_NOOP("TableLayout", "未定品级"), 0, true, F::Small});
  out.push_back({kHandHeading, K::CentredLabel, 7, 42, 112, 11, QT_TRANSLATE_NOOP("TableLayout", "________本局(0/8)________"), 0, true, F::Small});
  out.push_back({kDealerLabel, K::Label, 20, 58, 49, 12, QT_TRANSLATE_NOOP("TableLayout", "庄家：东"), 0, true, F::Small});
  out.push_back({kDifficultyShownLabel, K::Label, 70, 58, 49, 12, QT_TRANSLATE_NOOP("TableLayout", "难度：标准"), 0, true, F::Small});
  // The index runs across, then down: 0 and 1 share the row at y 76, 2 and 3 the row at y 90.
  out.push_back({kMatchTotalLabels[0], K::Label, 20, 76, 40, 10, QT_TRANSLATE_NOOP("TableLayout", "东：0分"), 0, true, F::Small});
  out.push_back({kMatchTotalLabels[1], K::Label, 70, 76, 40, 10, QT_TRANSLATE_NOOP("TableLayout", "南：0分"), 0, true, F::Small});
  out.push_back({kMatchTotalLabels[2], K::Label, 20, 90, 40, 10, QT_TRANSLATE_NOOP("TableLayout", "西：0分"), 0, true, F::Small});
  out.push_back({kMatchTotalLabels[3], K::Label, 70, 90, 40, 10, QT_TRANSLATE_NOOP("TableLayout", "北：0分"), 0, true, F::Small});
  out.push_back({kHistoryHeading, K::CentredLabel, 7, 106, 112, 11, QT_TRANSLATE_NOOP("TableLayout", "________历史记录________"), 0, true, F::Small});
  // One tall label for several lines: it ends at 125 + 56 = 181, 4 units above the next heading.
  out.push_back({kStatisticsText, K::Label, 20, 125, 93, 56, QT_TRANSLATE_NOOP("TableLayout", "总对战：0盘"), 0, true, F::Small});
  out.push_back({kRulesHeading, K::CentredLabel, 7, 185, 112, 11, QT_TRANSLATE_NOOP("TableLayout", "________规则设置________"), 0, true, F::Small});

  // The list holds no checked state; SetRuleControlsFromSettings in the dialog sets the boxes and
  // radios from the rules.
  out.push_back({kChowAllowedBox, K::CheckBox, 16, 200, 89, 10, QT_TRANSLATE_NOOP("TableLayout", "可以吃牌"), 0, true, F::Small});
  out.push_back({kDiscardWinAllowedBox, K::CheckBox, 16, 215, 89, 10, QT_TRANSLATE_NOOP("TableLayout", "点炮可以胡"), 0, true, F::Small});
  out.push_back({kDealerDoubleBox, K::CheckBox, 16, 230, 87, 10, QT_TRANSLATE_NOOP("TableLayout", "庄家输赢加倍"), 0, true, F::Small});
  out.push_back({kFlushBox, K::CheckBox, 16, 245, 105, 10, QT_TRANSLATE_NOOP("TableLayout", "清一色(x8)/混一色(x4)"), 0, true, F::Small});
  out.push_back({kAllPungsBox, K::CheckBox, 16, 260, 88, 10, QT_TRANSLATE_NOOP("TableLayout", "碰碰胡(x2)"), 0, true, F::Small});
  // Each radio row spaced as its texts need: the indicator, the text and a
  // clear gap before the next indicator; the difficulty's longer texts get
  // a row of their own under their label.
  out.push_back({kWildLabel, K::Label, 16, 275, 30, 12, QT_TRANSLATE_NOOP("TableLayout", "万能牌"), 0, true, F::Small});
  out.push_back({kNoWildRadio, K::FirstRadio, 45, 275, 24, 10, QT_TRANSLATE_NOOP("TableLayout", "无"), 0, true, F::Small});
  out.push_back({kRedWildRadio, K::Radio, 72, 275, 24, 10, QT_TRANSLATE_NOOP("TableLayout", "中"), 0, true, F::Small});
  out.push_back({kWhiteWildRadio, K::Radio, 99, 275, 24, 10, QT_TRANSLATE_NOOP("TableLayout", "白"), 0, true, F::Small});
  out.push_back({kMissingGroupLabel, K::Label, 16, 290, 29, 12, QT_TRANSLATE_NOOP("TableLayout", "少一门"), 0, true, F::Small});
  // This must stay a FirstRadio: as a plain Radio it would join the wild tile's group, and the two
  // choices would exclude each other.
  out.push_back({kNoMissingGroupRadio, K::FirstRadio, 45, 290, 24, 10, QT_TRANSLATE_NOOP("TableLayout", "无"), 0, true, F::Small});
  out.push_back({kMissingHonorsRadio, K::Radio, 72, 290, 24, 10, QT_TRANSLATE_NOOP("TableLayout", "风"), 0, true, F::Small});
  out.push_back({kMissingDotsRadio, K::Radio, 99, 290, 24, 10, QT_TRANSLATE_NOOP("TableLayout", "饼"), 0, true, F::Small});
  out.push_back({kDifficultyLabel, K::Label, 16, 305, 22, 12, QT_TRANSLATE_NOOP("TableLayout", "难度"), 0, true, F::Small});
  out.push_back({kBeginnerRadio, K::FirstRadio, 24, 318, 30, 10, QT_TRANSLATE_NOOP("TableLayout", "入门"), 0, true, F::Small});
  out.push_back({kStandardRadio, K::Radio, 57, 318, 30, 10, QT_TRANSLATE_NOOP("TableLayout", "标准"), 0, true, F::Small});
  out.push_back({kExpertRadio, K::Radio, 90, 318, 30, 10, QT_TRANSLATE_NOOP("TableLayout", "高手"), 0, true, F::Small});

  // With no font named, the push buttons keep the default, LabelFontSize::Dialog.
  out.push_back({kSuggestButton, K::PushButton, 149, 379, 50, 14, QT_TRANSLATE_NOOP("TableLayout", "AI建议"), 0, true});
  out.push_back({kSuggestionLine, K::Label, 206, 381, 227, 11, QT_TRANSLATE_NOOP("TableLayout", "推荐打红中"), 0, false, F::Small});
  out.push_back({kHelpButton, K::PushButton, 475, 379, 50, 14, QT_TRANSLATE_NOOP("TableLayout", "帮助"), 0, true});
  out.push_back({kStartButton, K::PushButton, 530, 379, 50, 14, QT_TRANSLATE_NOOP("TableLayout", "开始"), 0, true});
  return out;
}

}  // namespace

const std::vector<ControlPlace>& MainWindowControls() {
  // Built on the first call and kept until the program ends, so callers may hold the reference and
  // pointers into the list.
  static const std::vector<ControlPlace> controls = BuildControls();
  return controls;
}

ControlPlace PlaceOf(int id) {
  for (const ControlPlace& place : MainWindowControls())
    if (place.id == id) return place;
  // This empty place has no size, yet its shownAtStart is true: test the id before using the other
  // fields.
  return {};
}

}  // namespace velmora::zandor
