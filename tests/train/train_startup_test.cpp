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

#include "engine/hand_shape_tables.h"
#include "train/train_app.h"
#include "ui/table_file_message.h"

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
};

QTEST_MAIN(TrainStartupTest)
#include "train_startup_test.moc"
