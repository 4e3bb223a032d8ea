// The sound switch, 出牌确认, 危险度 and the language, which outlive a run,
// kept by QSettings where the desktop keeps every program's settings
// (~/.config/Velmora/Zandor.conf on Linux). train.ini holds the statistics only: its layout is fixed and
// other programs read it. The difficulty has a file of its own beside
// train.ini (game_window/difficulty_setting.h).
#pragma once

#include <QSettings>
#include <QString>
#include <memory>
#include <optional>

#include "ui/language.h"

namespace velmora::zandor {

class UserSettings {
 public:
  // The desktop's usual place for this user.
  UserSettings();
  // A file of its own, in QSettings' INI format (tests, or a portable copy).
  explicit UserSettings(const QString& file);

  // The engine seats' voices; on unless the user turned them off.
  bool soundOn() const;
  void setSoundOn(bool on);

  // 出牌确认: a click on a hand tile selects it, a second click (or Enter)
  // throws it. Off unless the user turned it on.
  bool confirmDiscards() const;
  void setConfirmDiscards(bool on);

  // 危险度: each hand tile marked with its risk (danger_display.h). Off
  // unless the user turned it on.
  bool showDanger() const;
  void setShowDanger(bool on);

  // The windows' language as the user chose it in the window menu; none
  // until they do (the desktop's locale decides).
  std::optional<ui::Language> language() const;
  void setLanguage(ui::Language language);

  // Where the settings are written, for messages and tests.
  QString fileName() const { return store_->fileName(); }

 private:
  std::unique_ptr<QSettings> store_;
};

}  // namespace velmora::zandor
