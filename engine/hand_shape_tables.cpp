#include "hand_shape_tables.h"

#include <sys/mman.h>

#include <cerrno>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <xxhash.h>
#include "engine/shipped_data_folder.h"

namespace velmora {

int SuitKey(const TileCounts& counts, int base) {
  int key = 0;
  for (int rank = 1; rank <= 9; ++rank) key = key * 5 + counts[base + rank];
  return key;
}

int HonorKey(const TileCounts& counts) {
  static constexpr TileCode kHonors[] = {10, 20, 30, 31, 32, 33, 34};
  int key = 0;
  for (TileCode k : kHonors) key = key * 5 + counts[k];
  return key;
}

int WildHonorKey(const TileCounts& counts, WildTile wild) {
  // With the red dragon wild the digits are 20,30,31..34; with any other
  // wild kind (in practice the white dragon) they are 10,20,31..34.
  static constexpr TileCode kWithoutRed[] = {20, 30, 31, 32, 33, 34};
  static constexpr TileCode kWithoutWhite[] = {10, 20, 31, 32, 33, 34};
  const TileCode* kinds = wild == kRedDragon ? kWithoutRed : kWithoutWhite;
  int key = 0;
  for (int i = 0; i < 6; ++i) key = key * 5 + counts[kinds[i]];
  return key;
}

void HandShapeTables::Free::operator()(uint8_t* p) const { std::free(p); }

std::unique_ptr<uint8_t[], HandShapeTables::Free> HandShapeTables::Allocate() {
  constexpr size_t kHugePage = 2 << 20;
  constexpr size_t kSize = (kHandShapeFileBytes + kHugePage - 1) / kHugePage * kHugePage;
  void* memory = std::aligned_alloc(kHugePage, kSize);
  if (!memory) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  madvise(memory, kSize, MADV_HUGEPAGE);
#endif
  return std::unique_ptr<uint8_t[], Free>(static_cast<uint8_t*>(memory));
}

void HandShapeTables::BuildDerived() {
  // Group the high parts by their row of byte-0 values; equal rows share one
  // copy. Classes are numbered in order of first appearance, so the result
  // is the same on every run. Rows are found again by a hash of their bytes
  // in an open table of class numbers, every hit checked byte by byte; this
  // runs at every start of every program, so it avoids a string per row.
  constexpr uint32_t kEmpty = ~0u;
  // Kept at most half full: the file's tables have a few hundred classes,
  // a damaged file may have up to one per high part.
  std::vector<uint32_t> table(4096, kEmpty);
  std::vector<uint64_t> hashes;  // of each class's row
  std::vector<uint8_t> rows;
  auto home = [&](uint64_t hash) { return (hash ^ hash >> 29) & (table.size() - 1); };
  // The class of a row of 125 bytes (padded with zeros), added if new.
  auto classOf = [&](const uint8_t* row) {
    uint64_t hash = 0;
    for (int at = 0; at < kSuitRowStride; at += 8) {
      uint64_t word;
      std::memcpy(&word, row + at, sizeof word);
      hash = (hash ^ word) * 0x9e3779b97f4a7c15ull;
    }
    size_t slot = home(hash);
    for (;; slot = (slot + 1) & (table.size() - 1)) {
      const uint32_t c = table[slot];
      if (c == kEmpty) break;
      if (hashes[c] == hash && std::memcmp(rows.data() + size_t{c} * kSuitRowStride, row, kSuitRowStride) == 0)
        return c;
    }
    const uint32_t found = static_cast<uint32_t>(hashes.size());
    table[slot] = found;
    hashes.push_back(hash);
    rows.insert(rows.end(), row, row + kSuitRowStride);
    if (2 * hashes.size() > table.size()) {
      table.assign(2 * table.size(), kEmpty);
      for (uint32_t c = 0; c < hashes.size(); ++c) {
        size_t at = home(hashes[c]);
        while (table[at] != kEmpty) at = (at + 1) & (table.size() - 1);
        table[at] = c;
      }
    }
    return found;
  };
  // Each high part's row: byte 0 of its 125 entries of `stride` bytes.
  groupClassOffset = std::make_unique<uint32_t[]>(kGroupHighEntries);
  auto addRows = [&](const uint8_t* entries, int stride, int highEntries, int base) {
    uint8_t row[kSuitRowStride] = {};
    for (int high = 0; high < highEntries; ++high) {
      const uint8_t* first = entries + static_cast<size_t>(stride) * high * kSuitLowEntries;
      for (int low = 0; low < kSuitLowEntries; ++low) row[low] = first[stride * low];
      groupClassOffset[base + high] = classOf(row) * kSuitRowStride;
    }
  };
  addRows(SuitShapeTable(), 4, kSuitHighEntries, 0);
  suitClasses = static_cast<int>(hashes.size());
  addRows(HonorShapeTable(), 1, kPlainHonorHighEntries, kPlainHonorHighBase);
  addRows(WildHonorShapeTable(), 4, kWildHonorHighEntries, kWildHonorHighBase);
  groupRows = std::make_unique<uint8_t[]>(rows.size());
  std::memcpy(groupRows.get(), rows.data(), rows.size());
}

namespace {

std::string FolderOf(const std::string& path) {
  std::filesystem::path p(path);
  return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

std::string Describe(const std::string& path) {
  std::filesystem::path p(path);
  return std::string(kHandShapeFileName) == p.filename().string()
             ? std::string(kHandShapeFileName) + " in " + FolderOf(path)
             : path;
}

std::string Hex(uint64_t value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
  return buffer;
}

}  // namespace

uint64_t HandShapeChecksum(const uint8_t* bytes) { return XXH3_64bits(bytes, kHandShapeFileBytes); }

LoadResult LoadHandShapeTablesFile(HandShapeTables& tables, const std::string& path) {
  LoadResult result;
  result.folder = FolderOf(path);
  auto fail = [&](TableFileProblem problem, std::string message) {
    result.problem = problem;
    result.message = std::move(message);
    return result;
  };
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return fail(TableFileProblem::CannotOpen, "cannot open " + Describe(path) + ": " + std::strerror(errno));
  auto bytes = HandShapeTables::Allocate();
  size_t read = std::fread(bytes.get(), 1, kHandShapeFileBytes, file);
  bool readError = std::ferror(file) != 0;
  std::fclose(file);
  if (readError) return fail(TableFileProblem::CannotRead, "cannot read " + Describe(path));
  if (read < static_cast<size_t>(kHandShapeFileBytes))
    return fail(TableFileProblem::TooShort, Describe(path) + " is too short: " + std::to_string(read) +
                                                " bytes, " + std::to_string(kHandShapeFileBytes) + " expected");
  if (const uint64_t sum = HandShapeChecksum(bytes.get()); sum != kHandShapeFileChecksum)
    return fail(TableFileProblem::Damaged, Describe(path) + " is damaged: checksum " + Hex(sum) + ", " +
                                               Hex(kHandShapeFileChecksum) +
                                               " expected (velmora tables FILE writes a sound one)");
  tables.bytes = std::move(bytes);
  tables.BuildDerived();
  result.ok = true;
  return result;
}

LoadResult LoadHandShapeTables(HandShapeTables& tables, const std::string& directory) {
  return LoadHandShapeTablesFile(tables, (std::filesystem::path(directory) / kHandShapeFileName).string());
}

LoadResult LoadHandShapeTables(HandShapeTables& tables) { return LoadHandShapeTables(tables, TableFolder().string()); }

}  // namespace velmora
