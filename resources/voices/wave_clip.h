// The layout of a RIFF WAVE file holding plain PCM: its format and where its
// samples lie. The player needs it to hand the samples to the audio device
// and to know how long to wait for them; tests use it to check the clips.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace velmora::voices {

inline constexpr std::uint16_t kWaveFormatPcm = 1;

struct WaveClip {
  std::uint16_t formatTag = 0;  // kWaveFormatPcm for the clips we make and play
  int channels = 0;
  int sampleRate = 0;     // frames per second
  int bitsPerSample = 0;
  int blockAlign = 0;     // bytes per frame, all channels
  std::size_t dataOffset = 0;  // first sample byte in the file
  std::size_t dataBytes = 0;   // whole frames only

  std::size_t Frames() const { return blockAlign > 0 ? dataBytes / blockAlign : 0; }
  double Seconds() const { return sampleRate > 0 ? double(Frames()) / sampleRate : 0.0; }
};

// The clip's layout, or nothing when the bytes are not a RIFF WAVE with a
// "fmt " chunk before a "data" chunk that fits inside the file. Chunks the
// player has no use for (LIST, fact, ...) are stepped over. Any format tag is
// reported; whether it can be played is the caller's question.
std::optional<WaveClip> ParseWave(std::span<const std::byte> file);

// Plain PCM of 8, 16 or 32 bits, 1 or 2 channels, with a consistent frame
// size and rate: what the player can hand to an audio device as it is.
bool IsPlayablePcm(const WaveClip& clip);

}  // namespace velmora::voices
