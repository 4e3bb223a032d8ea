// Start-up without usable tables: the loader's message on the error stream
// and in a message box, and exit status 1 rather than a silent success.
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
    QCOMPARE(boxText, QString::fromStdString(expected.message));
  }
};

QTEST_MAIN(TrainStartupTest)
#include "train_startup_test.moc"
