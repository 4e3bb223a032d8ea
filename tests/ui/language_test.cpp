// The windows' language: picked from the locale or the user's choice, and
// the texts of the engine and the game as each language shows them.
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <vector>

#include "engine/hand_value.h"
#include "game/difficulty.h"
#include "game/rank_title.h"
#include "ui/game_texts.h"
#include "ui/language.h"

using velmora::ui::Language;

namespace velmora {
namespace {

bool HasChinese(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x3000 && c.unicode() <= 0x9fff) return true;
  return false;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { ui::InstallLanguage(Language::Chinese); }

  void localesPickTheLanguage_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<bool>("english");
    QTest::newRow("zh_CN.UTF-8") << QStringList{QStringLiteral("zh_CN.UTF-8")} << false;
    QTest::newRow("zh-TW") << QStringList{QStringLiteral("zh-TW")} << false;
    QTest::newRow("C") << QStringList{QStringLiteral("C")} << false;
    QTest::newRow("POSIX") << QStringList{QStringLiteral("POSIX")} << false;
    QTest::newRow("nothing") << QStringList{} << false;
    QTest::newRow("en_US.UTF-8") << QStringList{QStringLiteral("en_US.UTF-8")} << true;
    QTest::newRow("en-GB") << QStringList{QStringLiteral("en-GB")} << true;
    // A language the windows lack: English, the one more users of such a
    // desktop read.
    QTest::newRow("de_DE") << QStringList{QStringLiteral("de_DE.UTF-8")} << true;
    // LANGUAGE lists: the first the windows have.
    QTest::newRow("de, then zh") << QStringList{QStringLiteral("de"), QStringLiteral("zh_CN")} << false;
    QTest::newRow("en, then zh") << QStringList{QStringLiteral("en_GB"), QStringLiteral("zh_CN")} << true;
  }
  void localesPickTheLanguage() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(bool, english);
    QCOMPARE(ui::LanguageOf(uiLanguages), english ? Language::English : Language::Chinese);
  }

  // The choice is kept as a word of its own, whatever the language on show;
  // a word no version wrote counts as no choice.
  void theChoiceIsKept() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("train.conf"));
    {
      QSettings settings(file, QSettings::IniFormat);
      QCOMPARE(ui::SavedLanguage(settings), std::nullopt);
      QCOMPARE(ui::StartupLanguage(ui::SavedLanguage(settings)), ui::LanguageOfLocale(QLocale::system()));
      ui::SaveLanguage(settings, Language::English);
    }
    QSettings settings(file, QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    QCOMPARE(ui::StartupLanguage(ui::SavedLanguage(settings)), Language::English);
    settings.setValue(QStringLiteral("language"), QStringLiteral("English"));
    QCOMPARE(ui::SavedLanguage(settings), std::nullopt);
  }

  // Chinese is the source: the game's own texts, byte for byte.
  void chineseShowsTheGamesTexts() {
    QVERIFY(ui::InstallLanguage(Language::Chinese));
    QCOMPARE(QLocale().language(), QLocale::Chinese);
    QCOMPARE(ui::TileText(25), QStringLiteral("五万"));
    QCOMPARE(ui::TileText(kNoTile), QString());
    QCOMPARE(ui::GameText("RankTitle", RankTitleOf(19)), QStringLiteral("正二品"));
    QCOMPARE(ui::HandValueText(FormatReadyLine(7)), QStringLiteral("手牌价值100+7"));
    QCOMPARE(ui::HandValueText(FormatValueLine(54.031)), QStringLiteral("手牌价值 54.03"));
    QCOMPARE(ui::HandValueText(FormatValueLine(-3.5)), QStringLiteral("手牌价值-3.50"));
    QCOMPARE(ui::SuggestionText(u8"推荐打出红中"), QStringLiteral("推荐打出红中"));
  }

  void englishShowsTheGamesTexts() {
    QVERIFY(ui::InstallLanguage(Language::English));
    QCOMPARE(ui::CurrentLanguage(), Language::English);
    QCOMPARE(QLocale().language(), QLocale::English);
    QCOMPARE(ui::TileText(25), QStringLiteral("5 Characters"));
    QCOMPARE(ui::TileText(1), QStringLiteral("1 Dots"));
    QCOMPARE(ui::TileText(19), QStringLiteral("9 Bamboo"));
    QCOMPARE(ui::TileText(kRedDragon), QStringLiteral("Red Dragon"));
    QCOMPARE(ui::TileText(kNorthWind), QStringLiteral("North Wind"));
    QCOMPARE(ui::HandValueText(FormatReadyLine(7)), QStringLiteral("Hand value 100+7"));
    QCOMPARE(ui::HandValueText(FormatValueLine(54.031)), QStringLiteral("Hand value 54.03"));
    QCOMPARE(ui::HandValueFigure(FormatValueLine(54.031)), QStringLiteral("54.03"));
    QCOMPARE(ui::HandValueFigure(FormatReadyLine(7)), QStringLiteral("100+7"));
    QCOMPARE(ui::SuggestionText(u8"推荐打出红中"), QStringLiteral("Suggested discard: Red Dragon"));
    // A text the game has no translation for is shown as it came.
    QCOMPARE(ui::SuggestionText(u8"推荐打出"), QStringLiteral("推荐打出"));
  }

  // Every text engine/ and game/ can hand a window has its English: the
  // tables of ui/game_texts.cpp miss none.
  void everyGameTextHasEnglish() {
    QVERIFY(ui::InstallLanguage(Language::English));
    QStringList shown;
    for (TileCode code = 1; code <= kKindCount; ++code) shown << ui::TileText(code);
    for (int32_t rank = -1; rank <= 40; ++rank) shown << ui::GameText("RankTitle", RankTitleOf(rank));
    shown << ui::GameText("RankTitle", kProvisionalMark);
    for (Difficulty d : {Difficulty::Beginner, Difficulty::Standard, Difficulty::Expert})
      shown << ui::GameText("Difficulty", DifficultyName(d));
    for (const QString& text : shown) QVERIFY2(!text.isEmpty() && !HasChinese(text), qPrintable(text));
    QCOMPARE(QSet<QString>(shown.begin(), shown.begin() + kKindCount).size(), kKindCount);
  }

  // Back to Chinese in the same process: the translation goes with it.
  void chineseAgainAfterEnglish() {
    QVERIFY(ui::InstallLanguage(Language::English));
    QVERIFY(ui::InstallLanguage(Language::Chinese));
    QCOMPARE(ui::TileText(25), QStringLiteral("五万"));
  }

  // The menu names each language in its own words and checks the one on
  // show; choosing the other hands it to be kept and says, in the language
  // chosen, that it comes with the next start.
  void theMenuKeepsTheChoice() {
    QVERIFY(ui::InstallLanguage(Language::Chinese));
    QMenu menu;
    std::vector<Language> kept;
    QMenu* languages = ui::AddLanguageMenu(menu, nullptr, [&kept](Language l) { kept.push_back(l); });
    QCOMPARE(languages->title(), QStringLiteral("语言(&L)"));
    const QList<QAction*> entries = languages->actions();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0]->text(), QStringLiteral("中文"));
    QCOMPARE(entries[1]->text(), QStringLiteral("English"));
    QVERIFY(entries[0]->isChecked() && !entries[1]->isChecked());
    QString message;
    QTimer::singleShot(0, [&message] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        message = box->text();
        box->accept();
      }
    });
    entries[1]->trigger();
    QCOMPARE(kept, std::vector<Language>{Language::English});
    QVERIFY2(message.startsWith(QStringLiteral("The windows will be in English")), qPrintable(message));
    QVERIFY(entries[1]->isChecked());
    // The language on show again: kept, and nothing to say.
    entries[0]->trigger();
    QCOMPARE(kept.back(), Language::Chinese);
  }

  // The message after a choice speaks the language chosen.
  void theMessageSpeaksTheChosenLanguage() {
    const char* source = "下次启动时，窗口将换成中文。";
    QCOMPARE(ui::TranslatedInto(Language::Chinese, "Language", source), QString::fromUtf8(source));
    QVERIFY(!HasChinese(ui::TranslatedInto(Language::English, "Language", source)));
  }
};

}  // namespace velmora

QTEST_MAIN(velmora::LanguageTest)
#include "language_test.moc"
