// Tile kinds, count vectors and the game's hand records.
//
// A tile kind is a small integer and a hand, as the engine sees it, is an
// array of counts indexed by kind. The codes leave gaps at 10, 20 and 30
// between the numbered suits and put the dragons there, so "k % 10 != 0 and
// k < 30" is the whole suited test and k-2..k+2 stay inside one suit under a
// rank guard.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace velmora {

// 1..34, 0 = no tile.
using TileCode = int32_t;

inline constexpr TileCode kNoTile = 0;
inline constexpr TileCode kRedDragon = 10;
inline constexpr TileCode kGreenDragon = 20;
inline constexpr TileCode kWhiteDragon = 30;
inline constexpr TileCode kEastWind = 31;
inline constexpr TileCode kSouthWind = 32;
inline constexpr TileCode kNorthWind = 34;
inline constexpr int kKindCount = 34;
inline constexpr int kCopiesPerKind = 4;

// The four groups in the order the engine always lists them.
enum class TileGroup : int { Dots = 0, Bamboo = 1, Characters = 2, Honors = 3 };

// A kind of tile (1..34), not kNoTile nor a code outside the range; wide,
// so that a figure read from outside is tested before it is narrowed.
constexpr bool IsTileKind(int64_t code) { return code >= 1 && code <= kKindCount; }
constexpr bool IsSuited(TileCode k) { return k > 0 && k < 30 && k % 10 != 0; }
constexpr int RankOf(TileCode k) { return k % 10; }

// Rank 1..9 of a suited kind, 0 for honours and no tile: the suited test as
// one load where it runs in a hot loop.
inline constexpr auto kSuitedRank = [] {
  std::array<int8_t, 35> ranks{};
  for (TileCode k = 1; k <= 34; ++k) ranks[k] = static_cast<int8_t>(IsSuited(k) ? RankOf(k) : 0);
  return ranks;
}();
constexpr TileGroup GroupOf(TileCode k) {
  return IsSuited(k) ? static_cast<TileGroup>(k / 10) : TileGroup::Honors;
}

// Slot 0 of a TileCounts: the melds already set aside.
inline constexpr int32_t kMeldCountMask = 7;
inline constexpr int32_t kAllPungsFlag = 0x08;
inline constexpr int32_t kCharactersMeldFlag = 0x10;
inline constexpr int32_t kBambooMeldFlag = 0x20;
inline constexpr int32_t kDotsMeldFlag = 0x40;
inline constexpr int32_t kHonorsMeldFlag = 0x80;

// Slot 0 is the MeldWord, slots 1..34 the concealed counts. The array may
// hold more tiles than a legal hand (a playout keeps its draws); the
// completion test asks whether a complete hand is contained in it.
using TileCounts = std::array<int32_t, 35>;

constexpr int32_t MeldFlagOf(TileCode k) {
  if (k >= 1 && k <= 9) return kDotsMeldFlag;
  if (k >= 11 && k <= 19) return kBambooMeldFlag;
  if (k >= 21 && k <= 29) return kCharactersMeldFlag;
  if (k == 10 || k == 20 || (k >= 30 && k <= 34)) return kHonorsMeldFlag;
  return 0;
}
// MeldFlagOf as one load, for the playout's claims: the chain of range
// tests there is a branch the processor mispredicts whenever the claimed
// suit changes.
inline constexpr auto kMeldFlags = [] {
  std::array<int32_t, 35> flags{};
  for (TileCode k = 0; k <= 34; ++k) flags[k] = MeldFlagOf(k);
  return flags;
}();

// The kind that acts as a wild tile: 0 (none), 10 or 30.
using WildTile = TileCode;

// The game's concealed hand of one seat: slots 0..12 right-aligned in
// display order, slot 13 the freshly drawn tile (0 when none).
using HandSlots = std::array<TileCode, 14>;

// One set-aside meld: pung (three equal codes and 0), kong (four equal
// codes) or chow (three ascending codes and 0). Unused records are zero.
using MeldRecord = std::array<TileCode, 4>;
using MeldRecords = std::array<MeldRecord, 4>;

// A chow, where a pung or kong (or an unused record) repeats one kind.
constexpr bool IsRun(const MeldRecord& meld) { return meld[0] != meld[1]; }
// A well-formed chow: three ascending kinds of one suit, and no fourth.
constexpr bool IsChowRun(const MeldRecord& meld) {
  return IsSuited(meld[0]) && meld[1] == meld[0] + 1 && meld[2] == meld[0] + 2 && IsSuited(meld[2]) &&
         meld[3] == kNoTile;
}
// The kind of an exposed pung (three alike, not yet a kong); kNoTile for a
// chow, a kong or an empty meld.
constexpr TileCode ExposedPungKind(const MeldRecord& meld) {
  const bool pung = meld[0] != kNoTile && meld[0] == meld[1] && meld[1] == meld[2] && meld[3] == kNoTile;
  return pung ? meld[0] : kNoTile;
}

// Counts a seat's slots and melds into the engine's form.
TileCounts CountHand(const HandSlots& slots, int meldCount, const MeldRecords& melds);

// Puts slots 0..12 into display order (honours right, the wild kind left).
// Only valid while the seat holds at most 13 concealed tiles.
void SortHandSlots(HandSlots& slots, WildTile wild);

// Number of tiles in slots 1..34.
int TileTotal(const TileCounts& counts);

extern const std::array<std::u8string_view, 35> TileNames;
std::u8string_view TileName(TileCode k);

}  // namespace velmora
