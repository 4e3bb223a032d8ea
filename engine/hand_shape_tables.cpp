#include "hand_shape_tables.h"

#include <sys/mman.h>

#include <cerrno>
#include <cstdlib>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>
#include <cstdio>
#include <cstring>
#include <filesystem>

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
  // is the same on every run.
  const uint8_t* suit = SuitShapeTable();
  std::unordered_map<std::string, uint32_t> classes;
  std::string row(kSuitLowEntries, '\0');
  suitClassOffset = std::make_unique<uint32_t[]>(kSuitHighEntries);
  std::vector<uint8_t> rows;
  for (int high = 0; high < kSuitHighEntries; ++high) {
    for (int low = 0; low < kSuitLowEntries; ++low)
      row[low] = static_cast<char>(suit[4 * (high * kSuitLowEntries + low)]);
    auto [it, added] = classes.emplace(row, static_cast<uint32_t>(classes.size()));
    if (added) {
      rows.insert(rows.end(), row.begin(), row.end());
      rows.resize(rows.size() + kSuitRowStride - kSuitLowEntries, 0);
    }
    suitClassOffset[high] = it->second * kSuitRowStride;
  }
  suitClasses = static_cast<int>(classes.size());
  suitRows = std::make_unique<uint8_t[]>(rows.size());
  std::memcpy(suitRows.get(), rows.data(), rows.size());
}

namespace {

std::string Describe(const std::string& path) {
  std::filesystem::path p(path);
  std::string folder = p.has_parent_path() ? p.parent_path().string() : std::string(".");
  return std::string(kHandShapeFileName) == p.filename().string()
             ? std::string(kHandShapeFileName) + " in " + folder
             : path;
}

}  // namespace

LoadResult LoadHandShapeTablesFile(HandShapeTables& tables, const std::string& path) {
  LoadResult result;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    result.message = "cannot open " + Describe(path) + ": " + std::strerror(errno);
    return result;
  }
  auto bytes = HandShapeTables::Allocate();
  size_t read = std::fread(bytes.get(), 1, kHandShapeFileBytes, file);
  bool readError = std::ferror(file) != 0;
  std::fclose(file);
  if (readError) {
    result.message = "cannot read " + Describe(path);
    return result;
  }
  if (read < static_cast<size_t>(kHandShapeFileBytes)) {
    result.message = Describe(path) + " is too short: " + std::to_string(read) + " bytes, " +
                     std::to_string(kHandShapeFileBytes) + " expected";
    return result;
  }
  tables.bytes = std::move(bytes);
  tables.BuildDerived();
  result.ok = true;
  return result;
}

LoadResult LoadHandShapeTables(HandShapeTables& tables, const std::string& directory) {
  return LoadHandShapeTablesFile(tables, (std::filesystem::path(directory) / kHandShapeFileName).string());
}

LoadResult LoadHandShapeTables(HandShapeTables& tables) {
  std::error_code error;
  std::filesystem::path cwd = std::filesystem::current_path(error);
  return LoadHandShapeTables(tables, error ? std::string(".") : cwd.string());
}

}  // namespace velmora
