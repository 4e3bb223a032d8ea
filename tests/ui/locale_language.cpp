// Linked into every window test and screenshot driver: the windows they make
// speak the language of the process's locale, as the programs do when the
// user has chosen none. ctest runs each window test once with LANG=C.UTF-8
// (Chinese) and once with LANG=en_US.UTF-8 (English); the screenshot
// scripts take both sets of pictures the same way.
#include <QCoreApplication>
#include <QLocale>

#include "ui/language.h"

namespace {

void InstallLocaleLanguage() { velmora::ui::InstallLanguage(velmora::ui::LanguageOfLocale(QLocale::system())); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallLocaleLanguage)
