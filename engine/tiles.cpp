#include "tiles.h"

namespace velmora {

const std::array<std::u8string_view, 35> TileNames = {
    u8"",     u8"一饼", u8"二饼", u8"三饼", u8"四饼", u8"五饼", u8"六饼",
    u8"七饼", u8"八饼", u8"九饼", u8"红中", u8"一条", u8"二条", u8"三条",
    u8"四条", u8"五条", u8"六条", u8"七条", u8"八条", u8"九条", u8"发财",
    u8"一万", u8"二万", u8"三万", u8"四万", u8"五万", u8"六万", u8"七万",
    u8"八万", u8"九万", u8"白板", u8"东风", u8"南风", u8"西风", u8"北风"};

std::u8string_view TileName(TileCode k) {
  return (k >= 0 && k <= kKindCount) ? TileNames[k] : std::u8string_view{};
}

TileCounts CountHand(const HandSlots& slots, int meldCount, const MeldRecords& melds) {
  TileCounts counts{};
  for (TileCode k : slots)
    if (k != kNoTile) ++counts[k];
  counts[0] = meldCount;
  for (int i = 0; i < meldCount && i < 4; ++i) counts[0] |= MeldFlagOf(melds[i][0]);
  // Unused records are all zero, so they count as pungs: a seat with no
  // melds still carries the all-pungs flag.
  bool allPungs = true;
  for (const MeldRecord& meld : melds) allPungs = allPungs && !IsRun(meld);
  if (allPungs) counts[0] |= kAllPungsFlag;
  return counts;
}

void SortHandSlots(HandSlots& slots, WildTile wild) {
  // Visiting order puts honours at the right end of the row, then dots,
  // bamboo, characters leftwards, and the wild kind at the far left.
  static constexpr TileCode kOrder[] = {34, 33, 32, 31, 30, 20, 10, 9,  8,  7,  6,  5,
                                        4,  3,  2,  1,  19, 18, 17, 16, 15, 14, 13, 12,
                                        11, 29, 28, 27, 26, 25, 24, 23, 22, 21};
  HandSlots sorted{};
  int write = 12;
  auto place = [&](TileCode kind) {
    for (TileCode k : slots)
      if (k == kind && write >= 0) sorted[write--] = kind;
  };
  for (TileCode kind : kOrder)
    if (kind != wild) place(kind);
  if (wild != kNoTile) place(wild);
  slots = sorted;
}

int TileTotal(const TileCounts& counts) {
  int total = 0;
  for (int k = 1; k <= kKindCount; ++k) total += counts[k];
  return total;
}

}  // namespace velmora
