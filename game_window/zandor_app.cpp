#include "game_window/zandor_app.h"

#include <QMessageBox>
#include <filesystem>

#include "engine/shipped_data_folder.h"
#include "game_window/user_settings.h"
#include "game_window/zandor_dialog.h"
#include "records/user_data_folder.h"
#include "ui/language.h"
#include "voices/audio_voice_player.h"

namespace velmora::zandor {

int CZandorApp::InitInstance() {
  UserSettings settings;
  ui::InstallLanguage(ui::StartupLanguage(settings.language()));
  ZandorOptions options;
  try {
    // train.ini stays where the user already keeps it, else in their own
    // data folder, made on the first start.
    options.folder = records::UserDataFolder().string();
  } catch (const std::filesystem::filesystem_error& error) {
    const std::string message = std::string("cannot make the folder for train.ini: ") + error.what();
    errors_ << message << std::endl;
    QMessageBox::critical(nullptr, QStringLiteral("Zandor"), QString::fromStdString(message));
    return 1;
  }
  options.tableFolder = tableFolder_.empty() ? TableFolder().string() : tableFolder_;
  voices::AudioVoicePlayer voices(QString::fromStdString((ShippedDataFolder() / "voices").string()));
  options.voices = &voices;
  options.settings = &settings;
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
