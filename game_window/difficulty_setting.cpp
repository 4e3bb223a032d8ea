/*
 * Stores the difficulty as a text key and falls back to kDefaultDifficulty when the stored word is
 * not recognised; the two constructors differ in where the store lives.
 */
#include "game_window/difficulty_setting.h"

namespace velmora::zandor {

namespace {

const QString kDifficultyKey = QStringLiteral("engine/difficulty");

}  // namespace

DifficultySetting::DifficultySetting()
    : store_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velmora"),
                                         QStringLiteral("Zandor"))) {}

DifficultySetting::DifficultySetting(const QString& file)
    : store_(std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

Difficulty DifficultySetting::value() const {
  // Kept in a local because the string_view below points into its bytes.
  const QByteArray key = store_->value(kDifficultyKey).toString().toLatin1();
  return DifficultyFromKey(std::string_view(key.constData(), static_cast<size_t>(key.size())))
      .value_or(kDefaultDifficulty);
}

void DifficultySetting::setValue(Difficulty difficulty) {
  const std::string_view key = DifficultyKey(difficulty);
  store_->setValue(kDifficultyKey, QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
  // Writes the change out at once rather than waiting for the event loop.
  store_->sync();
}

}  // namespace velmora::zandor
