// A short name for what a statistics file (train.ini) holds, by which the
// record database finds the stored match that the file's unfinished match
// is (table statistics_link).
//
// The file is only ever appended to, so its length and its last bytes tell
// one history from another without reading all of it: the key is the length
// and an xxHash of the last kKeyTailBytes (the unfinished match and a few
// hundred hands before it). Two files with the same key hold the same
// history as far as any continuation can tell; a copy of a file continues
// the same match until one of them is continued, and the other then starts
// a match row of its own (the link no longer fits its hand number).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::records {

inline constexpr int64_t kKeyTailBytes = 64 * 1024;

// "LENGTH:HASH" (hexadecimal); nullopt when the file cannot be read or is
// not a regular file.
std::optional<std::string> StatisticsFileKey(const std::string& path);

}  // namespace velmora::records
