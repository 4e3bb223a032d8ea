#include "playout_hand.h"

namespace velmora {
namespace {

// A slot with the same digit in PlayoutHand's packed words: suit s's high
// part at bit 16s of `high`, its low part at bit 8s of `rest`, the wild
// count at bit 48 of `rest`. Honours are placed apart (MakeSlots).
KindSlot Slot(int part, int place, int group) {
  KindSlot slot{0, 0, part, place, group, 0};
  const uint64_t digit = static_cast<uint64_t>(place);
  if (part < ShapeKeys::kSuitLow) slot.high = digit << (16 * (part - ShapeKeys::kSuitHigh));
  else if (part < ShapeKeys::kHonor) slot.rest = digit << (8 * (part - ShapeKeys::kSuitLow));
  else slot.rest = digit << 48;
  return slot;
}

// Place values follow the table keys: the lowest code of a group is the most
// significant base-5 digit; ranks 1..6 go to a suit's high part, 7..9 to its
// low part. Kind 0 (no tile) gets a slot that adds nothing: a zero digit
// of the honours, so that it belongs to a group like any kind the
// completion tests see without a wild tile.
KindSlots MakeSlots(WildTile wild) {
  KindSlots slots{};
  for (int base = 0; base < 30; base += 10)
    for (int rank = 1; rank <= 9; ++rank) {
      const bool high = rank <= 6;
      int place = 1;
      for (int p = rank; p < (high ? 6 : 9); ++p) place *= 5;
      slots[base + rank] = Slot((high ? ShapeKeys::kSuitHigh : ShapeKeys::kSuitLow) + base / 10, place,
                                base / 10);
    }
  const TileCode plainHonors[] = {10, 20, 30, 31, 32, 33, 34};
  const TileCode withoutRed[] = {20, 30, 31, 32, 33, 34};
  const TileCode withoutWhite[] = {10, 20, 31, 32, 33, 34};
  const TileCode* honors = wild == kNoTile ? plainHonors
                           : wild == kRedDragon ? withoutRed
                                                : withoutWhite;
  // The honour key's last three digits are its low part, at bit 24 of
  // `rest`; the others its high part, at bit 48 of `high`: the honours are
  // split like a suit, so that every group is looked up alike.
  const int honorCount = wild == kNoTile ? 7 : 6;
  const int highDigits = honorCount - kSuitLowDigits;
  for (int i = 0; i < honorCount; ++i) {
    int place = 1;
    for (int p = i + 1; p < honorCount; ++p) place *= 5;
    KindSlot& slot = slots[honors[i]];
    slot = {0, 0, ShapeKeys::kHonor, place, 3, HonorHighBase(wild)};
    if (i < highDigits) {
      slot.high = static_cast<uint64_t>(place / kSuitLowEntries) << 48;
    } else {
      slot.rest = static_cast<uint64_t>(place) << 24;
    }
  }
  if (wild != kNoTile) slots[wild] = Slot(ShapeKeys::kWilds, 1, kNoGroup);
  slots[kNoTile] = {0, 0, ShapeKeys::kHonor, 0, 3, HonorHighBase(wild)};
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
