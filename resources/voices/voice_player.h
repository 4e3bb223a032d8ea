// What the table plays its voices through. The game calls PlayVoice on its
// main thread and goes on only when it returns, so a voice's length sets the
// engine seats' pace and voices never overlap.
#pragma once

namespace velmora::voices {

// What became of one request. Everything but Played is silence: a missing
// clip or sound card never stops the game, it only makes it quiet.
enum class VoiceOutcome {
  Played,         // the clip ran to its end (or to the wait's bound)
  MissingClip,    // no file for this id
  Unplayable,     // the file is not a PCM WAVE the player can send out
  NoAudioOutput,  // the machine has no audio output device
};

class VoicePlayer {
 public:
  virtual ~VoicePlayer() = default;
  // Returns once the clip has finished, or at once when it cannot play.
  virtual VoiceOutcome PlayVoice(int id) = 0;
};

}  // namespace velmora::voices
