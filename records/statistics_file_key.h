// A short name for what a statistics file (train.ini) holds, by which the
// record database finds the stored match that the file's unfinished match
// is (table statistics_link).
//
// The key is the file's full path, its length and an xxHash of its last
// kKeyTailBytes (the unfinished match and a few hundred hands before it):
// the file is only ever appended to, so length and tail tell one history
// from another without reading all of it, and the path tells a copy from
// its original (each continues in a row of its own; a file moved elsewhere
// starts a new row with its next hand).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::records {

inline constexpr int64_t kKeyTailBytes = 64 * 1024;

// "PATH LENGTH:HASH" (hexadecimal); nullopt when the file cannot be read or
// is not a regular file.
std::optional<std::string> StatisticsFileKey(const std::string& path);

}  // namespace velmora::records
