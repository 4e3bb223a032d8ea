/*
 * Keeps four settings in one QSettings store, which the getters read afresh and the setters write
 * through; the language goes by way of the ui functions, the others by the keys below.
 */
#include "game_window/user_settings.h"

namespace velmora::zandor {

namespace {

// These are the names in the stored file: after a change, earlier choices would read as the
// defaults.
const QString kSoundKey = QStringLiteral("sound/on");
const QString kConfirmKey = QStringLiteral("play/confirmDiscards");
const QString kDangerKey = QStringLiteral("play/showDanger");

}  // namespace

UserSettings::UserSettings()
    : store_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velmora"),
                                         QStringLiteral("Zandor"))) {}

UserSettings::UserSettings(const QString& file) : store_(std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

bool UserSettings::soundOn() const { return store_->value(kSoundKey, true).toBool(); }

void UserSettings::setSoundOn(bool on) {
  store_->setValue(kSoundKey, on);
  // Written out at once, because the dialog's usual way to end is std::_Exit, which runs no
  // destructors.
  store_->sync();
}

bool UserSettings::confirmDiscards() const { return store_->value(kConfirmKey, false).toBool(); }

void UserSettings::setConfirmDiscards(bool on) {
  store_->setValue(kConfirmKey, on);
  store_->sync();
}

bool UserSettings::showDanger() const { return store_->value(kDangerKey, false).toBool(); }

void UserSettings::setShowDanger(bool on) {
  store_->setValue(kDangerKey, on);
  store_->sync();
}

std::optional<ui::Language> UserSettings::language() const { return ui::SavedLanguage(*store_); }

void UserSettings::setLanguage(ui::Language language) { ui::SaveLanguage(*store_, language); }

}  // namespace velmora::zandor
