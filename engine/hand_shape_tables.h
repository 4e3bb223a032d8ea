// The three lookup tables behind the completion test, and their file.
//
// For every count vector of one group (a numbered suit, or the honours) a
// table holds one ShapeByte per number of added wild tiles: the high nibble
// is how many melds the group can form, the low nibble 0 when no pair can be
// formed, else 1 + the melds that fit beside one pair. Keys are base-5
// numbers of the counts, the lowest code being the most significant digit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tiles.h"

namespace velmora {

inline constexpr int kSuitShapeEntries = 1953125;     // 5^9
inline constexpr int kWildHonorShapeEntries = 15625;  // 5^6
inline constexpr int kHonorShapeEntries = 78125;      // 5^7
inline constexpr int kSuitShapeBytes = 4 * kSuitShapeEntries;
inline constexpr int kWildHonorShapeBytes = 4 * kWildHonorShapeEntries;
inline constexpr int kHonorShapeBytes = kHonorShapeEntries;
inline constexpr int kHandShapeFileBytes = kSuitShapeBytes + kWildHonorShapeBytes + kHonorShapeBytes;
inline constexpr const char* kHandShapeFileName = "trainss.dat";

// Ranks 1..6 of a suit key form its high part, ranks 7..9 its low part:
// key = high * 125 + low.
inline constexpr int kSuitLowDigits = 3;
inline constexpr int kSuitLowEntries = 125;  // 5^3
inline constexpr int kSuitHighEntries = kSuitShapeEntries / kSuitLowEntries;
inline constexpr int kSuitRowStride = 128;   // a row of 125 bytes, padded

// Honour keys split the same way for the playout's lookups: the last three
// honours' digits form the low part, the others the high part (four
// without a wild tile, three with one).
inline constexpr int kPlainHonorHighEntries = 625;  // 5^4
inline constexpr int kWildHonorHighEntries = 125;   // 5^3
// Where each group's high parts start among all of them.
inline constexpr int kPlainHonorHighBase = kSuitHighEntries;
inline constexpr int kWildHonorHighBase = kPlainHonorHighBase + kPlainHonorHighEntries;
inline constexpr int kGroupHighEntries = kWildHonorHighBase + kWildHonorHighEntries;
// Where the honours' high parts start for a wild setting.
constexpr int HonorHighBase(WildTile wild) { return wild == kNoTile ? kPlainHonorHighBase : kWildHonorHighBase; }

// One block of memory holding the three tables back to back, exactly as the
// file lays them out. Read-only after loading, so any number of threads may
// look up at once.
//
// Hands without wild tiles read only byte 0 of a suit entry, and for those a
// derived, much smaller copy serves: the 15,625 high parts of a key fall into
// a few hundred classes whose 125 bytes (one per low part) are identical, so
// groupClassOffset[high] + low indexes a table of about 90 KB that stays in
// the core's cache, where the 7.8 MB suit table would not. The honours'
// bytes (both tables, byte 0) are split into rows the same way and kept in
// the same arrays after the suits', so that the playout looks up any group
// alike and never branches on which one a tile falls in.
struct HandShapeTables {
  struct Free {
    void operator()(uint8_t* p) const;
  };
  std::unique_ptr<uint8_t[], Free> bytes;
  std::unique_ptr<uint32_t[]> groupClassOffset;  // per high part (kGroupHighEntries): offset of its row
  std::unique_ptr<uint8_t[]> groupRows;          // byte 0 of each class's entries
  int suitClasses = 0;                           // classes of the suits' high parts

  // Memory for the three tables, asked to sit on huge pages: lookups land
  // all over 7.9 MB, and with small pages the address translation, not the
  // reading, would cost most of a lookup.
  static std::unique_ptr<uint8_t[], Free> Allocate();

  const uint8_t* SuitShapeTable() const { return bytes.get(); }
  const uint8_t* WildHonorShapeTable() const { return bytes.get() + kSuitShapeBytes; }
  const uint8_t* HonorShapeTable() const {
    return bytes.get() + kSuitShapeBytes + kWildHonorShapeBytes;
  }
  // Byte 0 of the suit entry whose key is high * 125 + low.
  uint8_t PlainSuitByte(int high, int low) const { return GroupRowByte(high, low); }
  // Byte 0 of the entry of a group's key high * 125 + low, the high part
  // counted from that group's base (0 for a suit, kPlainHonorHighBase or
  // kWildHonorHighBase for the honours without or with a wild tile).
  uint8_t GroupRowByte(int baseAndHigh, int low) const { return groupRows[groupClassOffset[baseAndHigh] + low]; }
  bool Loaded() const { return bytes != nullptr; }

  // Builds the class table from the file's bytes; called once after the
  // file part is in place.
  void BuildDerived();
};

// Key of one numbered suit: base is 0 (dots), 10 (bamboo) or 20 (characters).
int SuitKey(const TileCounts& counts, int base);
// Key of the seven honours (10, 20, 30, 31..34) for the table without wilds.
int HonorKey(const TileCounts& counts);
// Key of the six honours other than the wild kind.
int WildHonorKey(const TileCounts& counts, WildTile wild);

// XXH3-64 of the whole file the generator writes. The generator is
// deterministic, so any other value means a damaged or foreign file, which
// would give wrong answers (every hand incomplete, or every hand complete)
// without any other sign. A test regenerates the tables and checks it.
inline constexpr uint64_t kHandShapeFileChecksum = 0x40f979338fd16253ull;

// XXH3-64 of the three tables as loaded.
uint64_t HandShapeChecksum(const uint8_t* bytes);

enum class TableFileProblem { None, CannotOpen, CannotRead, TooShort, Damaged };

struct LoadResult {
  bool ok = false;
  std::string message;  // one line naming the file and folder, when not ok
  TableFileProblem problem = TableFileProblem::None;
  std::string folder;   // where the file was looked for, for a window's own wording
};

// Reads trainss.dat from the given folder. Refuses a missing, unreadable,
// short or damaged file (checksum) with a message instead of leaving tables that silently make
// many hands incomplete.
LoadResult LoadHandShapeTables(HandShapeTables& tables, const std::string& directory);

// Reads trainss.dat from the working folder, or where the programs were
// installed with it (TableFolder in engine/shipped_data_folder.h).
LoadResult LoadHandShapeTables(HandShapeTables& tables);

// Reads an explicit file path.
LoadResult LoadHandShapeTablesFile(HandShapeTables& tables, const std::string& path);

}  // namespace velmora
