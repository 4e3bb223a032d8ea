// The engine seats' difficulty as the user last chose it, kept in the small
// settings file beside train.ini (records/settings_file.h), never inside
// train.ini, whose layout other programs read.
//
// Earlier versions kept it by QSettings where the desktop keeps every
// program's settings (~/.config/Velmora/Zandor.conf, key
// engine/difficulty). While the file beside the statistics holds no
// difficulty, that place is read and what it holds is copied into the file,
// so the choice a user made then is kept, and read from the old place once.
#pragma once

#include <QSettings>
#include <filesystem>
#include <memory>
#include <string>

#include "game/difficulty.h"

namespace velmora::zandor {

class DifficultySetting {
 public:
  // `file`: the settings file beside train.ini. `earlier`: where an earlier
  // version kept the difficulty; null when there is nowhere to look.
  DifficultySetting(std::filesystem::path file, std::unique_ptr<QSettings> earlier);
  // The desktop's place of the earlier versions, for this user.
  static std::unique_ptr<QSettings> EarlierDesktopSettings();

  // 标准 when nothing is kept, and when the file is damaged or names a
  // difficulty no version wrote.
  Difficulty value() const { return value_; }
  // Keeps the choice for the next start. false when the file could not be
  // written (problem() says why): the choice holds for this run only.
  bool setValue(Difficulty difficulty);
  // One line for the error stream: a damaged file found at the start, or a
  // failed write; empty when all went well.
  const std::string& problem() const { return problem_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  Difficulty value_ = kDefaultDifficulty;
  std::string problem_;
};

}  // namespace velmora::zandor
