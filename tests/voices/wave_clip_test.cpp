/*
 * Builds small WAVE files in memory with WaveBytes, passes them to ParseWave and compares the
 * layout it reports with figures worked out by hand. Parsing and playability are kept as separate
 * questions: ParseWave judges whether the file is complete, and IsPlayablePcm then judges the
 * format and length of a clip that did parse. That is why the 24-bit, ADPCM and zero-length clips
 * must parse first and are refused only afterwards.
 */
#include "voices/wave_clip.h"

#include <gtest/gtest.h>

#include "wave_bytes.h"

namespace velmora::voices {
namespace {

using testing::WaveBytes;

constexpr std::uint16_t kFloatFormat = 3;

TEST(ParseWave, ReadsTheFormatAndFindsTheSamples) {
  // Two channels of 2 bytes make a 4-byte frame, so 44100 * 4 bytes last exactly one second.
  const auto file = WaveBytes().Format(kWaveFormatPcm, 2, 44100, 16).Data(44100 * 4).Bytes();
  const auto clip = ParseWave(file);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->formatTag, kWaveFormatPcm);
  EXPECT_EQ(clip->channels, 2);
  EXPECT_EQ(clip->sampleRate, 44100);
  EXPECT_EQ(clip->bitsPerSample, 16);
  EXPECT_EQ(clip->dataOffset, 44u);  // the classic 44-byte header
  EXPECT_EQ(clip->Frames(), 44100u);
  EXPECT_DOUBLE_EQ(clip->Seconds(), 1.0);
  EXPECT_TRUE(IsPlayablePcm(*clip));
}

// Other writers put LIST or fact chunks around the format, some of odd
// length with a pad byte; the samples are still found.
TEST(ParseWave, StepsOverOtherChunksAndTheirPadding) {
  const auto file = WaveBytes()
                        .Other("LIST", 7)
                        .Format(kWaveFormatPcm, 1, 22050, 16)
                        .Other("fact", 4)
                        .Data(100)
                        .Bytes();
  const auto clip = ParseWave(file);
  ASSERT_TRUE(clip);
  // The terms are the RIFF header, LIST with its 7 bytes padded to 8, the format, fact, and the
  // data chunk's own header: 72 in all. Without the pad byte each later chunk would be looked for
  // one byte early.
  EXPECT_EQ(clip->dataOffset, 12u + (8 + 8) + (8 + 16) + (8 + 4) + 8);
  EXPECT_EQ(clip->dataBytes, 100u);
}

// A data chunk ending in half a frame plays only the whole frames.
TEST(ParseWave, CountsWholeFramesOnly) {
  const auto clip = ParseWave(WaveBytes().Format(kWaveFormatPcm, 2, 8000, 16).Data(10).Bytes());
  ASSERT_TRUE(clip);
  // A stereo 16-bit frame takes 4 bytes, so 10 bytes are trimmed to 8 in dataBytes itself, not
  // only in the frame count.
  EXPECT_EQ(clip->dataBytes, 8u);
  EXPECT_EQ(clip->Frames(), 2u);
}

TEST(ParseWave, RefusesWhatIsNotACompleteWave) {
  // The builder's methods append to the object they are called on, so the cases below extend a
  // copy of this one.
  const WaveBytes pcm = WaveBytes().Format(kWaveFormatPcm, 2, 44100, 16);
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty file", ""},
      {"a text file", "this is not a sound at all, only words"},
      {"RIFF header only", WaveBytes().String().substr(0, 12)},
      {"no data chunk", WaveBytes(pcm).String()},
      {"data before format", WaveBytes().Data(16).Format(kWaveFormatPcm, 2, 44100, 16).String()},
      {"data cut short by a broken copy", WaveBytes(pcm).Data(4000, 3000).String()},
      {"format chunk too small", WaveBytes().Other("fmt ", 8).Data(16).String()},
      {"RIFF of another kind", [] {
         // Bytes 8 to 11 hold the form type. The rest of the file is valid, so only that type can
         // cause the refusal.
         std::string s = WaveBytes().Format(kWaveFormatPcm, 2, 44100, 16).Data(16).String();
         s.replace(8, 4, "AVI ");
         return s;
       }()},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ParseWave(std::as_bytes(std::span(c.bytes.data(), c.bytes.size())))) << c.what;
  }
}

TEST(IsPlayablePcm, AcceptsOnlyPlainIntegerPcm) {
  struct Case {
    const char* what;
    std::uint16_t tag;
    int channels;
    int bits;
    bool playable;
  };
  const Case cases[] = {
      {"16-bit stereo, our clips", kWaveFormatPcm, 2, 16, true},
      {"8-bit mono", kWaveFormatPcm, 1, 8, true},
      {"32-bit stereo", kWaveFormatPcm, 2, 32, true},
      {"24-bit samples", kWaveFormatPcm, 2, 24, false},
      {"floating point", kFloatFormat, 2, 32, false},
      {"compressed (ADPCM)", 2, 2, 4, false},
      {"six channels", kWaveFormatPcm, 6, 16, false},
  };
  for (const Case& c : cases) {
    // 96 bytes is a whole number of frames for each case's block size (1, 4, 6, 8 or 12), so no
    // answer depends on a trimmed tail.
    const auto clip = ParseWave(WaveBytes().Format(c.tag, c.channels, 44100, c.bits).Data(96).Bytes());
    ASSERT_TRUE(clip) << c.what;
    EXPECT_EQ(IsPlayablePcm(*clip), c.playable) << c.what;
  }
  const auto silentClip = ParseWave(WaveBytes().Format(kWaveFormatPcm, 2, 44100, 16).Data(0).Bytes());
  ASSERT_TRUE(silentClip);
  EXPECT_FALSE(IsPlayablePcm(*silentClip)) << "no samples at all";
}

}  // namespace
}  // namespace velmora::voices
