/*
 * Reads the kept difficulty once, at construction, and writes it back on each change. The settings
 * file decides whenever it is damaged or holds the key; the earlier QSettings place is asked only
 * when neither is so. Each write replaces problem_, so it tells of the latest attempt only.
 */
#include "game_window/difficulty_setting.h"

#include "engine/quoted_input.h"
#include "records/settings_file.h"

namespace velmora::zandor {

namespace {

// The key in the settings file, and the one the earlier versions used.
const std::string kDifficultyKey = "difficulty";
const QString kEarlierDifficultyKey = QStringLiteral("engine/difficulty");

// The name is UTF-8 in char8_t, which std::string does not take directly, so it is copied byte by
// byte.
std::string StandardText() {
  const std::u8string_view name = DifficultyName(kDefaultDifficulty);
  return std::string(name.begin(), name.end());
}

}  // namespace

std::unique_ptr<QSettings> DifficultySetting::EarlierDesktopSettings() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velmora"),
                                     QStringLiteral("Zandor"));
}

DifficultySetting::DifficultySetting(std::filesystem::path file, std::unique_ptr<QSettings> earlier)
    : file_(std::move(file)) {
  const records::SettingsRead read = records::ReadSettingsFile(file_);
  if (read.state == records::SettingsRead::State::Damaged) {
    problem_ = OneLine(read.message + "; the difficulty is " + StandardText() + " until one is chosen");
    return;
  }
  if (read.state == records::SettingsRead::State::Read && read.values.contains(kDifficultyKey)) {
    const nlohmann::json& word = read.values[kDifficultyKey];
    const std::optional<Difficulty> kept =
        word.is_string() ? DifficultyFromKey(word.get<std::string>()) : std::nullopt;
    if (kept)
      value_ = *kept;
    else
      // Quoted as a short excerpt: the value may be most of a 64 KB file.
      problem_ = OneLine(file_.string() + ": " +
                         QuotedInput(word.is_string() ? word.get<std::string>() : word.dump()) +
                         " is no difficulty; the difficulty is " + StandardText() + " until one is chosen");
    // An unknown word ends the search as well: the default holds, the earlier place is not asked
    // and the file stays as it is until setValue.
    return;
  }
  if (!earlier) return;
  const QByteArray word = earlier->value(kEarlierDifficultyKey).toString().toLatin1();
  const std::string key(word.constData(), static_cast<size_t>(word.size()));
  // A missing or unknown word here writes nothing, so the default is not recorded as if the user
  // had chosen it.
  if (const std::optional<Difficulty> kept = DifficultyFromKey(key)) {
    value_ = *kept;
    // When this fails the old place is read again at the next start.
    problem_ = OneLine(records::WriteSetting(file_, kDifficultyKey, key));
  }
}

bool DifficultySetting::setValue(Difficulty difficulty) {
  // Set before the write, so that a failed write still changes the difficulty for this run.
  value_ = difficulty;
  problem_ = OneLine(records::WriteSetting(file_, kDifficultyKey, std::string(DifficultyKey(difficulty))));
  return problem_.empty();
}

}  // namespace velmora::zandor
