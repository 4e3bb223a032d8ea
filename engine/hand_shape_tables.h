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

// One block of memory holding the three tables back to back, exactly as the
// file lays them out, followed by a derived copy of byte 0 of every suit
// entry: hands without wild tiles read only that byte, and a table a quarter
// the size keeps far more of their lookups in cache. Read-only after
// loading, so any number of threads may look up at once.
struct HandShapeTables {
  struct Free {
    void operator()(uint8_t* p) const;
  };
  std::unique_ptr<uint8_t[], Free> bytes;

  // Memory for the three tables, asked to sit on huge pages: lookups land
  // all over 7.9 MB, and with small pages the address translation, not the
  // reading, would cost most of a lookup.
  static std::unique_ptr<uint8_t[], Free> Allocate();

  const uint8_t* SuitShapeTable() const { return bytes.get(); }
  const uint8_t* WildHonorShapeTable() const { return bytes.get() + kSuitShapeBytes; }
  const uint8_t* HonorShapeTable() const {
    return bytes.get() + kSuitShapeBytes + kWildHonorShapeBytes;
  }
  // Byte 0 of each SuitShapeTable entry, one byte per key.
  const uint8_t* PlainSuitShapeTable() const { return bytes.get() + kHandShapeFileBytes; }
  bool Loaded() const { return bytes != nullptr; }

  // Fills the derived table from the file's bytes; called once after the
  // file part is in place.
  void BuildDerived();
};

// Key of one numbered suit: base is 0 (dots), 10 (bamboo) or 20 (characters).
int SuitKey(const TileCounts& counts, int base);
// Key of the seven honours (10, 20, 30, 31..34) for the table without wilds.
int HonorKey(const TileCounts& counts);
// Key of the six honours other than the wild kind.
int WildHonorKey(const TileCounts& counts, WildTile wild);

struct LoadResult {
  bool ok = false;
  std::string message;  // one line naming the file and folder, when not ok
};

// Reads trainss.dat from the given folder. Refuses a missing, unreadable or
// short file with a message instead of leaving tables that silently make
// many hands incomplete.
LoadResult LoadHandShapeTables(HandShapeTables& tables, const std::string& directory);

// Reads the current working directory's trainss.dat, as the programs do.
LoadResult LoadHandShapeTables(HandShapeTables& tables);

// Reads an explicit file path.
LoadResult LoadHandShapeTablesFile(HandShapeTables& tables, const std::string& path);

}  // namespace velmora
