#include "game_window/zandor_app.h"

#include <QMessageBox>

#include "game_window/zandor_dialog.h"
#include "voices/audio_voice_player.h"

namespace velmora::zandor {

int CZandorApp::InitInstance() {
  voices::AudioVoicePlayer voices(voices::AudioVoicePlayer::ClipFolderBesideProgram());
  ZandorOptions options;
  options.voices = &voices;
  CZandorDlg window(std::move(options));
  const StartupResult started = window.OnInitDialog();
  if (!started.ok) {
    // Without the tables every hand would look incomplete: say so and stop,
    // rather than leave silently with a status that reports success.
    errors_ << started.message << std::endl;
    QMessageBox::critical(nullptr, QStringLiteral("Zandor"), started.windowMessage);
    return 1;
  }
  window.exec();
  return 0;
}

}  // namespace velmora::zandor
