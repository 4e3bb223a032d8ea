// Start-up without usable tables: the loader's message on the error stream,
// the same in the window's language in a message box, and exit status 1
// rather than a silent success.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <sstream>

#include <QFileInfo>
#include <QPushButton>

#include "engine/hand_shape_tables.h"
#include "train/control_ids.h"
#include "train/control_lookup.h"
#include "train/train_app.h"
#include "train/train_dialog.h"
#include "ui/table_file_message.h"
#include "tests/ui/language_text.h"

using velmora::testing::InLanguage;
using namespace velmora;
using namespace velmora::train;

class TrainStartupTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void unusableTablesEndWithAMessageAndStatusOne_data() {
    QTest::addColumn<int>("fileBytes");  // -1: no file at all
    QTest::newRow("missing") << -1;
    QTest::newRow("empty") << 0;
    QTest::newRow("one byte short") << kHandShapeFileBytes - 1;
    QTest::newRow("damaged: the right size, all zero") << kHandShapeFileBytes;
  }
  void unusableTablesEndWithAMessageAndStatusOne() {
    QFETCH(int, fileBytes);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (fileBytes >= 0) {
      QFile file(QDir(folder.path()).filePath(QString::fromLatin1(kHandShapeFileName)));
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(QByteArray(fileBytes, '\0')), qint64(fileBytes));
    }
    // The loader's own words are what the user must see.
    HandShapeTables tables;
    const LoadResult expected = LoadHandShapeTables(tables, folder.path().toStdString());
    QVERIFY(!expected.ok);

    QString boxText;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      poll.stop();
      boxText = box->text();
      box->accept();
    });
    poll.start(20);

    std::ostringstream errors;
    CtrainApp app(errors);
    app.SetTableFolder(folder.path().toStdString());
    QCOMPARE(app.InitInstance(), 1);
    QCOMPARE(QString::fromStdString(errors.str()), QString::fromStdString(expected.message + "\n"));
    QCOMPARE(boxText, ui::TableFileMessage(expected));
    QVERIFY(boxText.contains(QStringLiteral("trainss.dat")));
    QVERIFY(boxText.contains(folder.path()));
  }

  // A start with rules and a text that is no position: the window opens
  // empty under those rules and says why in Chinese; the error stream keeps
  // the parser's English.
  void aRefusedStartPositionIsChineseInTheWindowAndEnglishOnTheStream() {
    std::ostringstream errors;
    CtrainApp app(errors);
    app.SetTableFolder(QFileInfo(QStringLiteral(VELMORA_TABLE_FILE)).absolutePath().toStdString());
    app.SetStartArguments(ParseStartArguments({"--chow", "--wild", "P", "hello"}));
    QTemporaryDir records;
    app.SetRecordFile(QDir(records.path()).filePath(QStringLiteral("velmora.db")).toStdString());
    QString status, wild;
    bool chow = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* window = qobject_cast<CtrainDlg*>(QApplication::activeModalWidget());
      if (!window) return;
      poll.stop();
      status = window->statusText();
      chow = window->editor().chowAllowed();
      wild = FindControlAs<QPushButton>(window, kWildButtonId)->text();
      window->reject();
    });
    poll.start(20);
    QCOMPARE(app.InitInstance(), 0);
    QVERIFY2(status.startsWith(InLanguage("命令行不是一手牌：第1个字符“h”不是牌",
                                         "No hand in the command line: character 1 \"h\" is no tile")),
             qPrintable(status));
    QVERIFY(chow);
    QCOMPARE(wild, InLanguage("万能牌：白", "Wild: White"));
    QCOMPARE(QString::fromStdString(errors.str()),
             QStringLiteral("train: the command line holds no position: bad character 'h' at position 1 of "
                            "\"hello\" (expected digits 1-9 with m, p, s or z, or one of E S W N C F P)\n"));
  }
};

QTEST_MAIN(TrainStartupTest)
#include "train_startup_test.moc"
