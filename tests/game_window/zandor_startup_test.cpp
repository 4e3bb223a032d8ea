// Start-up of the game: a missing or short trainss.dat is reported and ends
// with status 1; train.ini restores an unfinished match with the rule box
// locked, and an empty one gives every rule switch on; closing the real
// program while the engine thinks ends it at once with status 0.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <iostream>
#include <sstream>
#include <vector>

#include "engine/hand_shape_tables.h"
#include "game/rule_controls.h"
#include "game_window/control_ids.h"
#include "game_window/control_lookup.h"
#include "game_window/zandor_app.h"
#include "window_driver.h"
#include "tests/ui/language_text.h"

using velmora::testing::InLanguage;
using namespace velmora;
using namespace velmora::zandor;
using namespace velmora::zandor::testing;

class ZandorStartupTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void badTableFileIsReportedAndFails_data() {
    QTest::addColumn<int>("bytes");  // -1: no file at all
    QTest::newRow("missing") << -1;
    QTest::newRow("short") << 1000;
    QTest::newRow("damaged") << -2;  // the right size, all zero
  }
  void badTableFileIsReportedAndFails() {
    QFETCH(int, bytes);
    QTemporaryDir dir;
    if (bytes == -2) {
      QFile zeros(dir.filePath(QStringLiteral("trainss.dat")));
      QVERIFY(zeros.open(QIODevice::WriteOnly));
      zeros.write(QByteArray(kHandShapeFileBytes, '\0'));
    }
    if (bytes >= 0) {
      QFile full(QString::fromLocal8Bit(VELMORA_TABLE_FILE));
      QVERIFY(full.open(QIODevice::ReadOnly));
      QFile part(dir.filePath(QStringLiteral("trainss.dat")));
      QVERIFY(part.open(QIODevice::WriteOnly));
      part.write(full.read(bytes));
    }
    const QString home = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));

    std::ostringstream errors;
    QString boxText;
    std::string errorsWhenBoxOpened;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        boxText = box->text();
        errorsWhenBoxOpened = errors.str();
        box->close();
      }
    });
    poll.start(20);
    // The test program lies beside the build's tables: point it at the bad ones.
    CZandorApp app(errors);
    app.SetTableFolder(dir.path().toStdString());
    const int status = app.InitInstance();
    poll.stop();
    QDir::setCurrent(home);

    QCOMPARE(status, 1);
    // One line on the error stream first, the same line in the box.
    const std::string line = errors.str();
    QVERIFY(!line.empty());
    QCOMPARE(line.back(), '\n');
    QCOMPARE(std::count(line.begin(), line.end(), '\n'), 1);
    QVERIFY(line.find("trainss.dat") != std::string::npos);
    QCOMPARE(errorsWhenBoxOpened, line);
    // The box speaks the window's language and names the file and folder.
    QVERIFY(boxText.contains(InLanguage("牌型表文件trainss.dat", "hand-shape table file trainss.dat")));
    QVERIFY(boxText.contains(QDir(dir.path()).canonicalPath()) || boxText.contains(dir.path()));
  }

  // Three hands of a match on disk: the next start shows their totals, the
  // hand number and the dealer, keeps the rules locked, and the next Start
  // plays hand 4.
  void unfinishedMatchIsRestored() {
    WorkFolder folder(VELMORA_TABLE_FILE);
    SeatScores totals{};
    {
      auto first = OpenGameWindow(folder.path(), 3);
      CZandorDlg& w = *first->window;
      ClickControl(w, kDealerDoubleBox);  // off for this match
      for (int hand = 0; hand < 3; ++hand) {
        ClickControl(w, kStartButton);
        PlayHandByClicks(w);
      }
      totals = w.state().matchTotals;
    }
    auto second = OpenGameWindow(folder.path(), 4);
    CZandorDlg& w = *second->window;
    QCOMPARE(w.state().matchTotals, totals);
    for (int seat = 0; seat < kSeatCount; ++seat)
      QVERIFY(LabelText(w, kMatchTotalLabels[seat]).endsWith(InLanguage("：%1分", ": %1").arg(totals[seat])));
    QCOMPARE(LabelText(w, kHandHeading), InLanguage("________本局(3/8)________", "______This match (3/8)______"));
    QCOMPARE(LabelText(w, kDealerLabel), InLanguage("庄家：西", "Dealer: West"));
    QVERIFY(LabelText(w, kStatisticsText).startsWith(InLanguage(" 总对战：3盘", " Hands played: 3")));
    QVERIFY(!FindControlAs<QAbstractButton>(&w, kDealerDoubleBox)->isChecked());
    QVERIFY(FindControlAs<QAbstractButton>(&w, kChowAllowedBox)->isChecked());
    for (int id : kRuleControlIds) QVERIFY(!FindControl(&w, id)->isEnabled());
    ClickControl(w, kStartButton);
    QCOMPARE(w.state().handNumber, 4);
    QCOMPARE(w.state().dealer, 3);
  }

  void emptyStatisticsFileTurnsEveryRuleOn() {
    WorkFolder folder(VELMORA_TABLE_FILE);
    QFile empty(folder.file("train.ini"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    auto open = OpenGameWindow(folder.path(), 1);
    CZandorDlg& w = *open->window;
    for (int id : {kChowAllowedBox, kDiscardWinAllowedBox, kDealerDoubleBox, kFlushBox, kAllPungsBox})
      QVERIFY(FindControlAs<QAbstractButton>(&w, id)->isChecked());
    for (int id : kRuleControlIds) QVERIFY(FindControl(&w, id)->isEnabled());
    // The file was read, so the scoreboard was written from it.
    QCOMPARE(LabelText(w, kStatisticsText), InLanguage(" 总对战：0盘\n\n 胜率：0%\n\n 平均排名：0.0", " Hands played: 0\n\n Win rate: 0%\n\n Average place: 0.0"));
    QCOMPARE(LabelText(w, kRankTitleLabel), InLanguage("未定品级", "No rank yet"));
  }

  // Messages that quote the outside world stay one line each: a folder
  // name holding a newline (or a database's own report over several lines)
  // is escaped as the command line escapes it, and a 64 KB value in
  // zandor.json is quoted as a short excerpt.
  void messagesAboutTheRecordAndTheSettingsStayOneLine() {
    WorkFolder work(VELMORA_TABLE_FILE);
    const QString folder = work.path() + QStringLiteral("/two\nlines");
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QFile::link(work.file("trainss.dat"), folder + QStringLiteral("/trainss.dat")));
    {
      QFile record(folder + QStringLiteral("/velmora.db"));
      QVERIFY(record.open(QIODevice::WriteOnly));
      record.write(QByteArray(3000, 'q'));
      QFile settings(folder + QStringLiteral("/zandor.json"));
      QVERIFY(settings.open(QIODevice::WriteOnly));
      settings.write("{\"difficulty\": \"" + QByteArray(60000, 'x') + "\"}");
    }
    std::ostringstream errors;
    std::streambuf* const kept = std::cerr.rdbuf(errors.rdbuf());
    auto open = OpenGameWindow(folder, 5);
    std::cerr.rdbuf(kept);
    QVERIFY(open->started.ok);

    const std::string text = errors.str();
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    QCOMPARE(lines.size(), size_t{2});
    for (const std::string& line : lines) {
      QVERIFY2(line.find("two\\nlines") != std::string::npos, line.c_str());
      QVERIFY2(line.size() < 400, line.c_str());
    }
    QVERIFY2(lines[0].find("zandor.json: \"xxxxx") != std::string::npos, lines[0].c_str());
    QVERIFY2(lines[1].find("velmora.db is not an SQLite database") != std::string::npos, lines[1].c_str());
    // The suggestion line's tooltip shows the same line.
    QCOMPARE(FindControl(open->window.get(), kSuggestionLine)->toolTip().toStdString(), lines[1]);
  }

  // The real close path ends the whole process with status 0 while an
  // evaluation's workers run and its wait loop is on the stack.
  void closingWhileThinkingEndsTheProcess() {
    WorkFolder folder(VELMORA_TABLE_FILE);
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(environment);
    probe.start(QString::fromLocal8Bit(ZANDOR_CLOSE_PROBE), {folder.path()});
    QVERIFY(probe.waitForFinished(120000));
    const QString output = QString::fromUtf8(probe.readAllStandardOutput());
    QVERIFY2(output.contains(QStringLiteral("closing while thinking")), qPrintable(output));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
  }
};

QTEST_MAIN(ZandorStartupTest)
#include "zandor_startup_test.moc"
