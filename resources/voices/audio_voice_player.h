// Plays the seat voices through the machine's audio output: one WAVE file per
// voice id, <id>.wav, in a clip folder (normally voices/ beside the program).
//
// PlayVoice blocks the caller, as the game wants, but keeps the main thread's
// event loop turning so the window still repaints; user input waits until
// the voice is over. Whatever goes wrong ends in silence and an immediate
// return, never a hang or a message box: the wait is always bounded by the
// clip's own length.
#pragma once

#include <QAudioDevice>
#include <QString>
#include <functional>

#include "voices/voice_player.h"

namespace velmora::voices {

class AudioVoicePlayer final : public VoicePlayer {
 public:
  // Answers the device to play on; a null device means there is none.
  using OutputLookup = std::function<QAudioDevice()>;

  explicit AudioVoicePlayer(QString clipFolder, OutputLookup findOutput = DefaultAudioOutput);

  VoiceOutcome PlayVoice(int id) override;

  // voices/ beside the running program's executable.
  static QString ClipFolderBesideProgram();
  // The system's default output, else the first output there is, else null.
  static QAudioDevice DefaultAudioOutput();

  // Time allowed beyond the clip's length for the device to start and drain.
  static constexpr int kWaitMarginMs = 750;
  // How often the wait asks the device how far it has played.
  static constexpr int kWatchIntervalMs = 20;

 private:
  QString clipFolder_;
  OutputLookup findOutput_;
};

}  // namespace velmora::voices
