// A folder of the test's own for statistics files, and their bytes.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/temp_folder.h"

namespace velmora::testing {

// A file that cannot be opened reads as empty, just like a file of zero bytes.
inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Little-endian bytes of a run of 32-bit values, built independently of the
// code under test.
inline std::vector<uint8_t> LittleEndianBytes(const std::vector<int32_t>& values) {
  std::vector<uint8_t> bytes;
  for (int32_t value : values) {
    // Unsigned shifts keep negatives well defined: -2 becomes FE FF FF FF.
    const uint32_t bits = static_cast<uint32_t>(value);
    bytes.push_back(bits & 0xFF);
    bytes.push_back((bits >> 8) & 0xFF);
    bytes.push_back((bits >> 16) & 0xFF);
    bytes.push_back((bits >> 24) & 0xFF);
  }
  return bytes;
}

}  // namespace velmora::testing
