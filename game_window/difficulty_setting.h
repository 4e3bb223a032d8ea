// The engine seats' difficulty as the user last chose it, kept by QSettings
// where the desktop keeps every program's settings
// (~/.config/Velmora/Zandor.conf on Linux, under the key engine/difficulty),
// never in train.ini, whose layout other programs read.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

#include "game/difficulty.h"

namespace velmora::zandor {

class DifficultySetting {
 public:
  // The desktop's usual place for this user.
  DifficultySetting();
  // A file of its own, in QSettings' INI format (tests, or a portable copy).
  explicit DifficultySetting(const QString& file);

  // 标准 when nothing (or a word no version wrote) is stored.
  Difficulty value() const;
  void setValue(Difficulty difficulty);

 private:
  std::unique_ptr<QSettings> store_;
};

}  // namespace velmora::zandor
