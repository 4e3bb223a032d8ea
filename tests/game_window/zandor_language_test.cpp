// The game window in both languages: in English no Chinese is left on show
// (a text that skipped the translation), and nothing the game stores
// depends on the language that was on show.
#include <QFile>
#include <QTest>
#include <sqlite3.h>

#include "game_window/about_dialog.h"
#include "game_window/advice_panel.h"
#include "game_window/claim_offer.h"
#include "game_window/control_ids.h"
#include "game_window/help_dialog.h"
#include "records/settings_file.h"
#include "records/user_data_folder.h"
#include "tests/ui/language_text.h"
#include "ui/language.h"
#include "window_driver.h"

using namespace velmora;
using namespace velmora::zandor;
using namespace velmora::zandor::testing;
using velmora::testing::ChineseTextsOf;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The record database's matches, hands and hand logs as text, without the
// times they were written at.
QString DatabaseRows(const QString& path) {
  sqlite3* db = nullptr;
  QString rows;
  if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    for (const char* query : {"SELECT id, rules, finished, totals FROM game_match ORDER BY id",
                              "SELECT id, match_id, hand_number, dealer, winner, discarder, deltas, seed FROM game_hand "
                              "ORDER BY id",
                              "SELECT hand_id, seq, line FROM game_event ORDER BY hand_id, seq"}) {
      sqlite3_stmt* statement = nullptr;
      if (sqlite3_prepare_v2(db, query, -1, &statement, nullptr) != SQLITE_OK) {
        rows += QStringLiteral("cannot read: ") + QString::fromUtf8(query);
        continue;
      }
      while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(statement); ++c)
          rows += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c))) +
                  QLatin1Char('|');
        rows += QLatin1Char('\n');
      }
      sqlite3_finalize(statement);
    }
  }
  sqlite3_close(db);
  return rows;
}

struct Stored {
  QByteArray statistics;
  QByteArray settings;
  QString database;
};

}  // namespace

class ZandorLanguageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { ui::InstallLanguage(ui::LanguageOfLocale(QLocale::system())); }

  // The same two hands with the same seeds, once in Chinese and once in
  // English, with a difficulty chosen: the statistics file, the settings
  // file and the record database hold the same.
  void storedFilesDoNotDependOnTheLanguage() {
    std::vector<Stored> stored;
    for (ui::Language language : {ui::Language::Chinese, ui::Language::English}) {
      QVERIFY(ui::InstallLanguage(language));
      WorkFolder folder(VELMORA_TABLE_FILE);
      {
        auto open = OpenGameWindow(folder.path(), 424242);
        QVERIFY(open->started.ok);
        ClickControl(*open->window, kExpertRadio);
        for (int hand = 0; hand < 2; ++hand) {
          ClickControl(*open->window, kStartButton);
          QVERIFY(PlayHandByClicks(*open->window).handEnded);
        }
      }
      stored.push_back({ReadAll(folder.file("train.ini")), ReadAll(folder.file(records::kGameSettingsFileName)),
                        DatabaseRows(folder.file(records::kDatabaseFileName))});
    }
    QVERIFY(!stored[0].statistics.isEmpty());
    QVERIFY(stored[0].settings.contains("expert"));
    QVERIFY(stored[0].database.contains(QStringLiteral("start_kyoku")));
    QCOMPARE(stored[1].statistics, stored[0].statistics);
    QCOMPARE(stored[1].settings, stored[0].settings);
    QCOMPARE(stored[1].database, stored[0].database);
  }

  // Every text of the window, its menu, the help box and the About box is
  // English once a hand is over (the result and the scoreboard on show).
  void englishLeavesNoChineseOnShow() {
    QVERIFY(ui::InstallLanguage(ui::Language::English));
    WorkFolder folder(VELMORA_TABLE_FILE);
    auto open = OpenGameWindow(folder.path(), 7);
    CZandorDlg& w = *open->window;
    QCOMPARE(ChineseTextsOf(w), QStringList());
    ClickControl(w, kStartButton);
    QVERIFY(PlayHandByClicks(w).handEnded);
    QCOMPARE(ChineseTextsOf(w), QStringList());
    help box(&w);
    QCOMPARE(ChineseTextsOf(box), QStringList());
    CAboutDlg about(&w);
    QCOMPARE(ChineseTextsOf(about), QStringList());
  }

  // The table's aids in English too: the claim bar and the suggestion at a
  // claim and at a discard, with the wall count on the centre square.
  void englishTableAidsLeaveNoChinese() {
    QVERIFY(ui::InstallLanguage(ui::Language::English));
    WorkFolder folder(VELMORA_TABLE_FILE);
    auto open = OpenGameWindow(folder.path(), 20240601);
    CZandorDlg& w = *open->window;
    QVERIFY(PlayUntil(w, [](CZandorDlg& t) { return VisibleClaimButtons(t) != 0; }, 16));
    QVERIFY(!w.claimOffer().Texts().isEmpty());
    QCOMPARE(ChineseTextsOf(w), QStringList());
    ClickControl(w, kSuggestButton);
    QVERIFY(w.advicePanel().isVisible());
    QCOMPARE(ChineseTextsOf(w), QStringList());
    ClickControl(w, kPassButtonId);
    QVERIFY(PlayUntil(w, [](CZandorDlg& t) { return t.state().promptState == PromptState::DiscardPrompt; }));
    ClickControl(w, kSuggestButton);
    QVERIFY(w.advicePanel().isVisible());
    QCOMPARE(ChineseTextsOf(w), QStringList());
  }
};

QTEST_MAIN(ZandorLanguageTest)
#include "zandor_language_test.moc"
