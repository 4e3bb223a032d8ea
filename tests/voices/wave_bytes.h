// Builds WAVE files byte by byte, so tests can make exactly the layout they
// need: odd chunks, wrong order, cut-off data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::voices::testing {

class WaveBytes {
 public:
  WaveBytes() { Tag("RIFF").U32(0).Tag("WAVE"); }

  WaveBytes& Format(std::uint16_t tag, int channels, int rate, int bits) {
    const int align = channels * bits / 8;
    return Tag("fmt ").U32(16).U16(tag).U16(std::uint16_t(channels)).U32(std::uint32_t(rate))
        .U32(std::uint32_t(rate * align)).U16(std::uint16_t(align)).U16(std::uint16_t(bits));
  }
  // A chunk the reader should step over, padded to even length as RIFF asks.
  WaveBytes& Other(const char* tag, std::size_t size) {
    Tag(tag).U32(std::uint32_t(size));
    bytes_.insert(bytes_.end(), size + (size & 1), std::byte{0x55});
    return *this;
  }
  // A data chunk claiming `declared` bytes but holding only `present`.
  WaveBytes& Data(std::size_t declared, std::size_t present) {
    Tag("data").U32(std::uint32_t(declared));
    for (std::size_t i = 0; i < present; ++i) bytes_.push_back(std::byte(i * 37 % 251));
    return *this;
  }
  WaveBytes& Data(std::size_t size) { return Data(size, size); }

  // With the RIFF size filled in.
  std::vector<std::byte> Bytes() const {
    std::vector<std::byte> out = bytes_;
    const std::uint32_t riffSize = std::uint32_t(out.size() - 8);
    for (int i = 0; i < 4; ++i) out[4 + i] = std::byte(riffSize >> (8 * i));
    return out;
  }
  std::string String() const {
    const auto bytes = Bytes();
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

 private:
  WaveBytes& Tag(const char* tag) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(std::byte(tag[i]));
    return *this;
  }
  WaveBytes& U16(std::uint16_t v) {
    bytes_.push_back(std::byte(v & 0xff));
    bytes_.push_back(std::byte(v >> 8));
    return *this;
  }
  WaveBytes& U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(std::byte(v >> (8 * i)));
    return *this;
  }

  std::vector<std::byte> bytes_;
};

}  // namespace velmora::voices::testing
