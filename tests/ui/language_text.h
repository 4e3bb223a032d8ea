// The text a window test expects, in the language the test runs in: the
// Chinese source text, or its English translation when the English run
// installed it (tests/ui/locale_language.cpp).
#pragma once

#include <QString>

#include "ui/language.h"

namespace velmora::testing {

inline QString InLanguage(const char* chinese, const char* english) {
  return QString::fromUtf8(ui::CurrentLanguage() == ui::Language::English ? english : chinese);
}

}  // namespace velmora::testing
