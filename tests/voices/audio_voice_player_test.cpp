// The player must never hold the game up: a missing clip, a broken file or a
// machine without sound all come back at once as silence. The outcomes say
// which path PlayVoice took; none of these tests measures time.
#include "voices/audio_voice_player.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "voices/voice_ids.h"
#include "voices/wave_clip.h"
#include "wave_bytes.h"

namespace velmora::voices {
namespace {

using testing::WaveBytes;

constexpr int kClipId = 503;

QAudioDevice NoDevice() { return QAudioDevice(); }

class AudioVoicePlayerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  void WriteClip(int id, const std::string& bytes) {
    QFile file(QDir(folder_.path()).filePath(QString::number(id) + ".wav"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qsizetype(bytes.size()));
  }
  // A twentieth of a second of stereo CD audio: short if a device plays it.
  static std::string ShortClip() {
    return WaveBytes().Format(kWaveFormatPcm, 2, 44100, 16).Data(2205 * 4).String();
  }

  QTemporaryDir folder_;
};

TEST_F(AudioVoicePlayerTest, MissingClipIsSilenceWithoutAskingForADevice) {
  bool askedForDevice = false;
  AudioVoicePlayer player(folder_.path(), [&] {
    askedForDevice = true;
    return QAudioDevice();
  });
  EXPECT_EQ(player.PlayVoice(kClipId), VoiceOutcome::MissingClip);
  EXPECT_FALSE(askedForDevice);
}

TEST_F(AudioVoicePlayerTest, ClipThatCannotBePlayedIsSilence) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty file", ""},
      {"not a WAVE", "RIFF????text"},
      {"cut short", WaveBytes().Format(kWaveFormatPcm, 2, 44100, 16).Data(8000, 100).String()},
      {"floating point samples", WaveBytes().Format(3, 2, 44100, 32).Data(800).String()},
  };
  AudioVoicePlayer player(folder_.path(), AudioVoicePlayer::DefaultAudioOutput);
  for (const Case& c : cases) {
    WriteClip(kClipId, c.bytes);
    EXPECT_EQ(player.PlayVoice(kClipId), VoiceOutcome::Unplayable) << c.what;
  }
}

// Without the device check the sink would wait for an end that never comes.
TEST_F(AudioVoicePlayerTest, NoAudioOutputIsSilenceEvenForAGoodClip) {
  WriteClip(kClipId, ShortClip());
  AudioVoicePlayer player(folder_.path(), NoDevice);
  EXPECT_EQ(player.PlayVoice(kClipId), VoiceOutcome::NoAudioOutput);
}

// On whatever this machine has: a sound card plays the clip to its end, no
// sound card gives silence; either way the call comes back.
TEST_F(AudioVoicePlayerTest, ReturnsOnThisMachinesOwnOutput) {
  WriteClip(kClipId, ShortClip());
  AudioVoicePlayer player(folder_.path());
  const VoiceOutcome outcome = player.PlayVoice(kClipId);
  if (AudioVoicePlayer::DefaultAudioOutput().isNull()) {
    EXPECT_EQ(outcome, VoiceOutcome::NoAudioOutput);
  } else {
    EXPECT_NE(outcome, VoiceOutcome::MissingClip);
  }
}

// The build writes the clips into bin/voices, and the player looks in
// voices/ beside the running program, which is in bin/ as well.
TEST(AudioVoicePlayer, LooksForTheClipsWhereTheBuildPutsThem) {
  const auto normal = [](const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); };
  EXPECT_EQ(normal(AudioVoicePlayer::ClipFolderBesideProgram()),
            normal(QStringLiteral(VELMORA_VOICE_FOLDER)));
#ifdef VELMORA_VOICES_MADE
  AudioVoicePlayer player(AudioVoicePlayer::ClipFolderBesideProgram(), NoDevice);
  EXPECT_EQ(player.PlayVoice(TileVoice(2, 20)), VoiceOutcome::NoAudioOutput);
#endif
}

}  // namespace
}  // namespace velmora::voices
