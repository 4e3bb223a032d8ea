/*
 * Walks the chunks of a RIFF WAVE held in memory and records its format and where its samples lie,
 * copying no samples. The small readers check no lengths, so ParseWave makes sure enough bytes are
 * there before it calls them. IsPlayablePcm then judges the recorded numbers alone.
 */
#include "voices/wave_clip.h"

#include <cstring>

namespace velmora::voices {

namespace {

// Needs four bytes. Shifting makes the result independent of the host's byte order: 44 AC 00 00
// reads as 44100.
std::uint32_t ReadLittle32(std::span<const std::byte> at) {
  return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
         std::uint32_t(at[3]) << 24;
}

std::uint16_t ReadLittle16(std::span<const std::byte> at) {
  return std::uint16_t(std::uint16_t(at[0]) | std::uint16_t(at[1]) << 8);
}

bool HasTag(std::span<const std::byte> at, const char (&tag)[5]) {
  return std::memcmp(at.data(), tag, 4) == 0;
}

constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kPcmFormatBytes = 16;

}  // namespace

std::optional<WaveClip> ParseWave(std::span<const std::byte> file) {
  if (file.size() < 12 || !HasTag(file, "RIFF") || !HasTag(file.subspan(8), "WAVE")) {
    return std::nullopt;
  }
  WaveClip clip;
  bool haveFormat = false;
  std::size_t at = 12;
  // The subtraction is unsigned, so at must never pass the end of the file here.
  while (file.size() - at >= kChunkHeaderBytes) {
    const auto header = file.subspan(at, kChunkHeaderBytes);
    const std::size_t size = ReadLittle32(header.subspan(4));
    const std::size_t body = at + kChunkHeaderBytes;
    // Compared with the bytes left, because body + size could overflow a 32-bit size_t.
    if (size > file.size() - body) return std::nullopt;  // cut short: a broken copy
    if (HasTag(header, "fmt ")) {
      if (size < kPcmFormatBytes) return std::nullopt;
      const auto format = file.subspan(body, kPcmFormatBytes);
      clip.formatTag = ReadLittle16(format);
      clip.channels = ReadLittle16(format.subspan(2));
      clip.sampleRate = int(ReadLittle32(format.subspan(4)));
      clip.blockAlign = ReadLittle16(format.subspan(12));
      clip.bitsPerSample = ReadLittle16(format.subspan(14));
      haveFormat = true;
    } else if (HasTag(header, "data")) {
      // The samples are only meaningful once the format is known.
      if (!haveFormat) return std::nullopt;
      clip.dataOffset = body;
      // Drops a partial last frame: 1003 bytes in 4-byte frames count as 1000. A zero blockAlign
      // must not reach the division.
      clip.dataBytes = clip.blockAlign > 0 ? size - size % clip.blockAlign : 0;
      return clip;
    }
    // Chunks are padded to an even length.
    at = body + size + (size & 1);
    // An odd last chunk without its pad byte leaves at one past the end, which would wrap the
    // loop's subtraction.
    if (at > file.size()) break;
  }
  return std::nullopt;
}

bool IsPlayablePcm(const WaveClip& clip) {
  const bool knownDepth =
      clip.bitsPerSample == 8 || clip.bitsPerSample == 16 || clip.bitsPerSample == 32;
  // 16-bit stereo, for example, needs a blockAlign of 2 * 16 / 8 = 4.
  return clip.formatTag == kWaveFormatPcm && knownDepth &&
         (clip.channels == 1 || clip.channels == 2) && clip.sampleRate > 0 &&
         clip.blockAlign == clip.channels * clip.bitsPerSample / 8 && clip.dataBytes > 0;
}

}  // namespace velmora::voices
