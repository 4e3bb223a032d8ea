/*
 * Chooses between the two window languages and installs the matching translators. StartupLanguage
 * prefers a saved choice over the desktop's languages, and InstallLanguage puts a language into
 * effect. The translators and the current language are shared state, changed by InstallLanguage
 * alone; CurrentLanguage reports the result. The menu changes none of it: it hands the choice to a
 * callback and words its message through TranslatedInto, which works apart from the installed
 * translators.
 */
#include "ui/language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTranslator>
#include <iostream>
#include <memory>

#include "engine/shipped_data_folder.h"

namespace velmora::ui {

namespace {

const QString kLanguageKey = QStringLiteral("language");
const QString kTranslationName = QStringLiteral("velmora_en.qm");

// What is in effect, not what was asked for: it is Chinese when the English texts fail to load.
Language current = Language::Chinese;
// Installed by InstallLanguage, removed by the next call.
std::unique_ptr<QTranslator> ownTexts;
std::unique_ptr<QTranslator> qtTexts;

// English keeps the desktop's own regional form when it has one, so en_GB stays en_GB; a German
// desktop gets en_US.
QLocale LocaleOf(Language language) {
  if (language == Language::Chinese) return QLocale(QLocale::Chinese, QLocale::China);
  const QLocale system = QLocale::system();
  return system.language() == QLocale::English ? system : QLocale(QLocale::English, QLocale::UnitedStates);
}

// velmora_en.qm beside the other shipped files (build/bin/translations in a
// build, share/velmora/translations when installed).
bool LoadOwnTexts(QTranslator& translator) {
  const QString folder = QString::fromStdString((ShippedDataFolder() / "translations").string());
  return translator.load(kTranslationName, folder);
}

// The translator is taken out of the application before it is deleted; the pointer is then empty,
// so a second call does nothing.
void Remove(std::unique_ptr<QTranslator>& translator) {
  if (!translator) return;
  QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

}  // namespace

QString LanguageCode(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
}

std::optional<Language> LanguageFromCode(const QString& code) {
  if (code == QLatin1String("zh")) return Language::Chinese;
  if (code == QLatin1String("en")) return Language::English;
  return std::nullopt;
}

Language LanguageOfLocale(const QLocale& locale) { return LanguageOf(locale.uiLanguages()); }

// The first name that settles the matter ends the loop. Other languages are passed over, so de
// followed by zh gives Chinese, and fr alone gives English. QLocale turns a name it cannot parse
// into the C locale, which counts as Chinese here, as does an empty list.
Language LanguageOf(const QStringList& names) {
  for (const QString& name : names) {
    if (name == QLatin1String("POSIX")) return Language::Chinese;
    const QLocale::Language language = QLocale(name).language();
    if (language == QLocale::Chinese || language == QLocale::C) return Language::Chinese;
    if (language == QLocale::English) return Language::English;
  }
  return names.isEmpty() ? Language::Chinese : Language::English;
}

std::optional<Language> SavedLanguage(const QSettings& settings) {
  // A missing key reads as an empty string, which LanguageFromCode rejects, so no choice and an
  // unknown word look the same to the caller.
  return LanguageFromCode(settings.value(kLanguageKey).toString());
}

void SaveLanguage(QSettings& settings, Language language) {
  settings.setValue(kLanguageKey, LanguageCode(language));
  settings.sync();
}

Language StartupLanguage(std::optional<Language> saved) {
  return saved ? *saved : LanguageOfLocale(QLocale::system());
}

bool InstallLanguage(Language language) {
  // The old translators go first, so switching from English to Chinese leaves no English texts
  // installed.
  Remove(ownTexts);
  Remove(qtTexts);
  bool complete = true;
  if (language == Language::English) {
    auto translator = std::make_unique<QTranslator>();
    if (LoadOwnTexts(*translator)) {
      QCoreApplication::installTranslator(translator.get());
      // installTranslator does not take ownership; the pointer must be kept for as long as the
      // texts are in use.
      ownTexts = std::move(translator);
    } else {
      std::cerr << "velmora: " << kTranslationName.toStdString()
                << " was not found beside the shipped files: the windows stay Chinese" << std::endl;
      complete = false;
    }
  }
  // Qt's own texts (standard buttons, the edit menus) in the same language;
  // they are English without a translation.
  const QLocale locale = LocaleOf(complete ? language : Language::Chinese);
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    qtTexts = std::move(qt);
  }
  QLocale::setDefault(locale);
  current = complete ? language : Language::Chinese;
  return complete;
}

Language CurrentLanguage() { return current; }

QString TranslatedInto(Language language, const char* context, const char* source) {
  if (language == Language::English) {
    // This translator is local and never installed, so the lookup leaves the texts of the running
    // windows alone.
    QTranslator translator;
    if (LoadOwnTexts(translator)) {
      const QString text = translator.translate(context, source);
      if (!text.isEmpty()) return text;
    }
  }
  return QString::fromUtf8(source);
}

QMenu* AddLanguageMenu(QMenu& menu, QWidget* messageParent, std::function<void(Language)> keep) {
  QMenu* languages = menu.addMenu(QCoreApplication::translate("Language", "语言(&L)"));
  auto* group = new QActionGroup(languages);
  // Each language under its own name, so that a user who cannot read the
  // one on show still finds their own.
  const std::pair<Language, QString> entries[] = {{Language::Chinese, QStringLiteral("中文")},
                                                  {Language::English, QStringLiteral("English")}};
  for (const auto& [language, name] : entries) {
    QAction* entry = languages->addAction(name);
    entry->setCheckable(true);
    entry->setChecked(language == CurrentLanguage());
    entry->setData(LanguageCode(language));
    // The group is exclusive by default, so checking one entry unchecks the other.
    group->addAction(entry);
    QObject::connect(entry, &QAction::triggered, languages, [language, messageParent, keep] {
      // Called for the current language too: a user who picks the other entry and then goes back
      // has that second choice passed on as well, only without the message.
      if (keep) keep(language);
      if (language == CurrentLanguage()) return;
      QMessageBox::information(
          messageParent, QCoreApplication::applicationName(),
          TranslatedInto(language, "Language", QT_TRANSLATE_NOOP("Language", "下次启动时，窗口将换成中文。")));
    });
  }
  return languages;
}

}  // namespace velmora::ui
