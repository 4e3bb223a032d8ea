#include "game_window/user_settings.h"

namespace velmora::zandor {

namespace {

const QString kSoundKey = QStringLiteral("sound/on");

}  // namespace

UserSettings::UserSettings()
    : store_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velmora"),
                                         QStringLiteral("Zandor"))) {}

UserSettings::UserSettings(const QString& file) : store_(std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

bool UserSettings::soundOn() const { return store_->value(kSoundKey, true).toBool(); }

void UserSettings::setSoundOn(bool on) {
  store_->setValue(kSoundKey, on);
  store_->sync();
}

}  // namespace velmora::zandor
