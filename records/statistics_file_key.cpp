/*
 * Any step that fails ends in nullopt, so a key is only made from a tail read in full.
 */
#include "records/statistics_file_key.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include <xxhash.h>

namespace velmora::records {

std::optional<std::string> StatisticsFileKey(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  const std::streamoff length = in.tellg();
  if (length < 0) return std::nullopt;
  // A shorter file is hashed whole: 1000 bytes are read from offset 0, while 100000 bytes give a
  // tail of 65536 read from offset 34464.
  const std::streamoff tail = std::min<std::streamoff>(length, kKeyTailBytes);
  std::vector<char> bytes(static_cast<size_t>(tail));
  in.seekg(length - tail);
  if (!in.read(bytes.data(), tail)) return std::nullopt;
  // Resolves links and relative parts, so that two spellings of one path give the same key.
  const std::filesystem::path full = std::filesystem::weakly_canonical(path, error);
  if (error) return std::nullopt;
  char figures[48];
  std::snprintf(figures, sizeof figures, " %lld:%016llx", static_cast<long long>(length),
                static_cast<unsigned long long>(XXH3_64bits(bytes.data(), bytes.size())));
  return full.string() + figures;
}

}  // namespace velmora::records
