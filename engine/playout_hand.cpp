#include "playout_hand.h"

namespace velmora {
namespace {

// Place values follow the table keys: the lowest code of a group is the most
// significant base-5 digit.
KindSlots MakeSlots(WildTile wild) {
  KindSlots slots{};
  for (int base = 0; base < 30; base += 10)
    for (int rank = 1; rank <= 9; ++rank) {
      int place = 1;
      for (int p = rank; p < 9; ++p) place *= 5;
      slots[base + rank] = {base / 10, place};
    }
  const TileCode plainHonors[] = {10, 20, 30, 31, 32, 33, 34};
  const TileCode withoutRed[] = {20, 30, 31, 32, 33, 34};
  const TileCode withoutWhite[] = {10, 20, 31, 32, 33, 34};
  const TileCode* honors = wild == kNoTile ? plainHonors
                           : wild == kRedDragon ? withoutRed
                                                : withoutWhite;
  const int honorCount = wild == kNoTile ? 7 : 6;
  for (int i = 0; i < honorCount; ++i) {
    int place = 1;
    for (int p = i + 1; p < honorCount; ++p) place *= 5;
    slots[honors[i]] = {3, place};
  }
  if (wild != kNoTile) slots[wild] = {4, 1};
  return slots;
}

const KindSlots kPlain = MakeSlots(kNoTile);
const KindSlots kRedWild = MakeSlots(kRedDragon);
const KindSlots kWhiteWild = MakeSlots(kWhiteDragon);

}  // namespace

const KindSlots& KindSlotsFor(WildTile wild) {
  return wild == kNoTile ? kPlain : wild == kRedDragon ? kRedWild : kWhiteWild;
}

}  // namespace velmora
