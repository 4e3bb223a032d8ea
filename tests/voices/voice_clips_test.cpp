// The clips the build spoke into bin/voices. Skipped when the build had no
// espeak-ng or sox and so made none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <set>
#include <string>
#include <vector>

#include "voice_pitch.h"
#include "voices/voice_ids.h"
#include "voices/wave_clip.h"

namespace velmora::voices {
namespace {

constexpr int kSouth = 1, kWest = 2, kNorth = 3;

struct LoadedClip {
  std::string file;
  WaveClip layout;
  std::vector<std::int16_t> samples;  // interleaved
};

std::string ClipPath(int id) { return std::string(VELMORA_VOICE_FOLDER) + "/" + std::to_string(id) + ".wav"; }

// Reads and checks one clip; a failure names the clip.
std::optional<LoadedClip> Load(int id) {
  std::ifstream in(ClipPath(id), std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "clip " << id << " was not made";
    return std::nullopt;
  }
  LoadedClip clip;
  clip.file.assign(std::istreambuf_iterator<char>(in), {});
  const auto layout = ParseWave(std::as_bytes(std::span(clip.file.data(), clip.file.size())));
  if (!layout || layout->bitsPerSample != 16) {
    ADD_FAILURE() << "clip " << id << " is not a 16-bit WAVE";
    return std::nullopt;
  }
  clip.layout = *layout;
  clip.samples.resize(layout->dataBytes / 2);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    const auto lo = std::uint8_t(clip.file[layout->dataOffset + 2 * i]);
    const auto hi = std::uint8_t(clip.file[layout->dataOffset + 2 * i + 1]);
    clip.samples[i] = std::int16_t(std::uint16_t(lo | hi << 8));
  }
  return clip;
}

class VoiceClips : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef VELMORA_VOICES_MADE
    GTEST_SKIP() << "this build had no espeak-ng or sox and made no clips";
#endif
  }
};

TEST_F(VoiceClips, EveryClipIsSpokenStereoPcmOfTheRightLength) {
  for (int id = kFirstVoiceId; id <= kLastVoiceId; ++id) {
    const auto clip = Load(id);
    if (!clip) continue;
    const WaveClip& c = clip->layout;
    EXPECT_EQ(c.formatTag, kWaveFormatPcm) << id;
    EXPECT_EQ(c.channels, 2) << id;
    EXPECT_EQ(c.sampleRate, 44100) << id;
    EXPECT_EQ(c.blockAlign, 4) << id;
    EXPECT_TRUE(IsPlayablePcm(c)) << id;
    EXPECT_GE(c.Seconds(), 0.74) << id;
    EXPECT_LE(c.Seconds(), 1.11) << id;
    // Nothing after the samples that another player might choke on.
    EXPECT_EQ(c.dataOffset + c.dataBytes, clip->file.size()) << id;
    // Speech, not a silent file left by a synthesiser that said nothing.
    const auto peak = std::max_element(clip->samples.begin(), clip->samples.end(),
                                       [](int a, int b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(int(*peak)), 16000) << id;
  }
}

// A repeated row in the word list or two seats given the same voice would
// make two clips alike.
TEST_F(VoiceClips, NoTwoClipsAreAlike) {
  std::map<std::vector<std::int16_t>, int> seen;
  for (int id = kFirstVoiceId; id <= kLastVoiceId; ++id) {
    const auto clip = Load(id);
    if (!clip) continue;
    const auto [at, fresh] = seen.emplace(clip->samples, id);
    EXPECT_TRUE(fresh) << "clip " << id << " sounds exactly like clip " << at->second;
  }
}

// The player follows the table by ear, so the seats must be told apart:
// West speaks high, South in the middle, North deep.
TEST_F(VoiceClips, SeatsSpeakAtClearlyDifferentPitches) {
  std::map<int, double> pitch;
  for (const int seat : {kSouth, kWest, kNorth}) {
    std::vector<double> pitches;
    std::vector<int> ids = {ChowVoice(seat), PungVoice(seat), KongVoice(seat), WinVoice(seat)};
    for (int tile = 1; tile <= 34; ++tile) ids.push_back(TileVoice(seat, tile));
    for (const int id : ids) {
      const auto clip = Load(id);
      if (!clip) continue;
      const auto voiced =
          testing::VoicedPitches(clip->samples, clip->layout.channels, clip->layout.sampleRate);
      pitches.insert(pitches.end(), voiced.begin(), voiced.end());
    }
    pitch[seat] = testing::Median(pitches);
  }
  // A fifth of the pitch is well above what the ear needs to hear two speakers.
  constexpr double kClearStep = 1.2;
  EXPECT_GT(pitch[kWest], kClearStep * pitch[kSouth])
      << "West " << pitch[kWest] << " Hz, South " << pitch[kSouth] << " Hz";
  EXPECT_GT(pitch[kSouth], kClearStep * pitch[kNorth])
      << "South " << pitch[kSouth] << " Hz, North " << pitch[kNorth] << " Hz";
}

}  // namespace
}  // namespace velmora::voices
