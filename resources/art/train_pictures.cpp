/*
 * Maps tile codes to picture ids, and picture ids to freshly drawn images. The two id tables serve
 * both directions: the id getters index them by tile code, while DrawTrainPicture searches them
 * for the id and gets the code back from its position. TrainPictureIds gathers the same tables and
 * constants into one sorted list, so a new kind of picture needs both an entry there and a branch
 * in DrawTrainPicture. The id ranges are disjoint, which makes the order of those branches
 * irrelevant.
 */
#include "art/train_pictures.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "art/art_colours.h"
#include "art/panels.h"
#include "art/round_badges.h"

namespace velmora::art {
namespace {

constexpr QSize kSmallTile{50, 66};
constexpr QSize kLargeTile{75, 98};
constexpr QSize kToggleCaption{100, 40};
constexpr int kMarkSize = 40;

// Indexed by TileCode; slot 0 is no tile.
constexpr std::array<int, 35> kSmallTileIds{
    0,   169, 170, 171, 172, 173, 174, 175, 176, 177,  // dots
    202,                                               // red dragon
    183, 184, 185, 186, 187, 188, 189, 190, 191,       // bamboo
    181,                                               // green dragon
    192, 193, 194, 195, 196, 197, 198, 199, 200,       // characters
    178,                                               // white dragon
    180, 182, 201, 179};                               // winds
constexpr std::array<int, 35> kLargeTileIds{
    0,   223, 224, 257, 226, 227, 228, 229, 230, 231,  // dots
    256,                                               // red dragon
    237, 238, 239, 240, 241, 242, 243, 244, 245,       // bamboo
    235,                                               // green dragon
    246, 247, 248, 249, 250, 251, 252, 253, 254,       // characters
    232,                                               // white dragon
    234, 236, 255, 233};                               // winds

struct Caption {
  int id;
  const char* text;  // UTF-8, the source of its translation
  bool ruleOn;       // green when the rule is on, red when it is off
};
constexpr std::array<Caption, 4> kCaptions{{
    {219, QT_TRANSLATE_NOOP("TrainPictures", "禁止吃牌"), false},
    {220, QT_TRANSLATE_NOOP("TrainPictures", "点炮禁胡"), false},
    {221, QT_TRANSLATE_NOOP("TrainPictures", "可以吃牌"), true},
    {222, QT_TRANSLATE_NOOP("TrainPictures", "点炮可胡"), true},
}};

constexpr int kRowPanelId = 204;
constexpr int kFirstLetterId = 260;  // A..D are 260..263
constexpr int kCrossId = 264;
constexpr int kTickId = 265;

// Reverse lookup: the position of the id is the tile code, so 202 in the small table gives 10. The
// search starts at slot 1 because slot 0 holds 0, and a miss returns 0, which the callers read as
// false.
TileCode KindOf(const std::array<int, 35>& ids, int id) {
  const auto at = std::find(ids.begin() + 1, ids.end(), id);
  return at == ids.end() ? 0 : static_cast<TileCode>(at - ids.begin());
}

}  // namespace

// The range check comes before the indexing, so a code of -1 or 35 gives 0 instead of reading
// outside the table.
int TrainSmallTileId(TileCode code) { return IsTileCode(code) ? kSmallTileIds[code] : 0; }

int TrainLargeTileId(TileCode code) { return IsTileCode(code) ? kLargeTileIds[code] : 0; }

const std::vector<int>& TrainPictureIds() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<int> ids = [] {
    std::vector<int> all(kSmallTileIds.begin() + 1, kSmallTileIds.end());
    all.insert(all.end(), kLargeTileIds.begin() + 1, kLargeTileIds.end());
    all.push_back(kRowPanelId);
    for (const Caption& caption : kCaptions) all.push_back(caption.id);
    for (int letter = 0; letter < 4; ++letter) all.push_back(kFirstLetterId + letter);
    all.push_back(kCrossId);
    all.push_back(kTickId);
    // The tables are in tile-code order, not id order: in the small one 202 stands between 177 and
    // 183.
    std::sort(all.begin(), all.end());
    return all;
  }();
  return ids;
}

QImage DrawTrainPicture(int id) {
  if (const TileCode small = KindOf(kSmallTileIds, id))
    return TileFaceImage(kSmallTile, small, FaceTurn::Upright);
  if (const TileCode large = KindOf(kLargeTileIds, id))
    return TileFaceImage(kLargeTile, large, FaceTurn::Upright);
  for (const Caption& caption : kCaptions) {
    if (caption.id == id) {
      // The table only marks the text for extraction; it is translated here, at drawing time, so
      // the caption follows the translator installed at that moment.
      return ToggleCaptionImage(kToggleCaption, QCoreApplication::translate("TrainPictures", caption.text),
                                caption.ruleOn ? colours::kInkGreen : colours::kInkRed);
    }
  }
  if (id == kRowPanelId) return RowPanelImage({800, 120});
  if (id >= kFirstLetterId && id < kFirstLetterId + 4) {
    return LetterBadgeImage(kMarkSize, QChar(u'A' + (id - kFirstLetterId)));
  }
  if (id == kCrossId) return CrossBadgeImage(kMarkSize);
  if (id == kTickId) return TickBadgeImage(kMarkSize);
  return {};
}

}  // namespace velmora::art
