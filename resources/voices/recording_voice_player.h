// A VoicePlayer for tests: plays nothing, remembers which ids were asked for
// and in which order, and answers with a chosen outcome.
#pragma once

#include <vector>

#include "voices/voice_player.h"

namespace velmora::voices {

class RecordingVoicePlayer final : public VoicePlayer {
 public:
  explicit RecordingVoicePlayer(VoiceOutcome answer = VoiceOutcome::Played) : answer_(answer) {}

  VoiceOutcome PlayVoice(int id) override {
    played_.push_back(id);
    return answer_;
  }

  const std::vector<int>& Played() const { return played_; }
  void Clear() { played_.clear(); }

 private:
  VoiceOutcome answer_;
  std::vector<int> played_;
};

}  // namespace velmora::voices
