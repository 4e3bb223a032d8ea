// The language of both windows. Chinese is the source language of every
// window text; English comes from velmora_en.qm (resources/translations/),
// made by the build with Qt Linguist's lrelease and installed beside the
// tables. The desktop's locale picks the language, unless the user chose
// one in the window menu: that choice is kept by QSettings with the
// program's other settings, never in train.ini. Nothing a program stores
// depends on the language: only what the windows show does.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QLocale;
class QMenu;
class QSettings;
class QWidget;

namespace velmora::ui {

enum class Language { Chinese, English };

// "zh" and "en", as the settings keep them; and back (nullopt for any
// other word).
QString LanguageCode(Language language);
std::optional<Language> LanguageFromCode(const QString& code);

// The language for a desktop locale: the first of its user-interface
// languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG) that the windows
// have; the C and POSIX locales are Chinese, as the programs have always
// been; a desktop in a language the windows lack gets English.
Language LanguageOfLocale(const QLocale& locale);
// The same for a list of user-interface languages, first choice first
// ("en-GB", "zh_CN.UTF-8", "C").
Language LanguageOf(const QStringList& uiLanguages);

// The user's own choice kept in `settings`, when there is one.
std::optional<Language> SavedLanguage(const QSettings& settings);
void SaveLanguage(QSettings& settings, Language language);
// The saved choice, else the desktop's locale.
Language StartupLanguage(std::optional<Language> saved);

// Puts `language` into effect for the texts made from here on: Qt's own
// translations (the standard buttons, the edit menus) and, for English,
// velmora_en.qm; the default QLocale follows. Replaces what an earlier call
// installed. false when velmora_en.qm was not found (the windows then stay
// Chinese; the reason went to the error stream).
bool InstallLanguage(Language language);
// What the last InstallLanguage put into effect (Chinese before any).
Language CurrentLanguage();

// `source`, a text of `context`, in `language` whatever is installed: for
// a message that speaks the language the user has just chosen.
QString TranslatedInto(Language language, const char* context, const char* source);

// Adds the submenu "语言" with the entries 中文 and English (each named in
// its own language) to `menu`; the current language is checked. Choosing
// the other calls `keep` with it and says, in the language chosen, that the
// windows change at the next start, as KDE's programs do.
QMenu* AddLanguageMenu(QMenu& menu, QWidget* messageParent, std::function<void(Language)> keep);

}  // namespace velmora::ui
