// The hand logs of the game window: every hand played goes into the record
// database; after it, "复盘" shows the user's decisions worst first beside a
// replay of the hand that steps forward and back and jumps to a decision.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>

#include "game_window/control_ids.h"
#include "game_window/control_lookup.h"
#include "game_window/game_flow_adapter.h"
#include "game_window/hand_review_dialog.h"
#include "records/hand_log_store.h"
#include "window_driver.h"

using namespace velmora;
using namespace velmora::zandor;
using namespace velmora::zandor::testing;

class ZandorReviewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { folder_ = std::make_unique<WorkFolder>(VELMORA_TABLE_FILE); }
  void cleanup() { folder_.reset(); }

  // A match continued from train.ini goes on in its own row of the record,
  // not in a later unfinished match of the same rules.
  void aContinuedMatchGoesOnInItsOwnRow() {
    auto selfplay = [&](const QStringList& args) {
      QProcess play;
      play.setWorkingDirectory(folder_->path());
      play.start(QString::fromUtf8(VELMORA_BINARY),
                 QStringList{QStringLiteral("selfplay"), QStringLiteral("--samples"), QStringLiteral("1"),
                             QStringLiteral("--threads"), QStringLiteral("1"), QStringLiteral("--record"),
                             QStringLiteral("--tables"), QString::fromUtf8(VELMORA_TABLE_FILE)} +
                     args);
      return play.waitForFinished(60000) && play.exitCode() == 0;
    };
    QVERIFY(selfplay({QStringLiteral("--hands"), QStringLiteral("3"), QStringLiteral("--seed"), QStringLiteral("1"),
                      QStringLiteral("--stats"), QStringLiteral("train.ini")}));
    QVERIFY(selfplay({QStringLiteral("--hands"), QStringLiteral("3"), QStringLiteral("--seed"), QStringLiteral("2")}));
    auto open = OpenGameWindow(folder_->path(), 20240607);
    CZandorDlg& w = *open->window;
    QVERIFY(w.handLog());
    ClickControl(w, kStartButton);
    PlayHandByClicks(w);
    const std::vector<records::StoredMatch> matches = w.handLog()->Matches();
    QCOMPARE(matches.size(), size_t{2});
    QCOMPARE(matches[0].hands.size(), size_t{4});
    QCOMPARE(matches[0].hands[3].handNumber, 4);
    QCOMPARE(matches[1].hands.size(), size_t{3});
  }

  void handsAreStoredAndReviewedWithAReplay() {
    auto open = OpenGameWindow(folder_->path(), 20240607);
    CZandorDlg& w = *open->window;
    QVERIFY(!FindControl(&w, kReviewButton)->isEnabled());
    QVERIFY(w.handLog());

    for (int hand = 1; hand <= 2; ++hand) {
      ClickControl(w, kStartButton);
      PlayHandByClicks(w);
      QVERIFY(!w.flow().HandInPlay());
    }
    // Both hands are in the database, in one match, with the table's deltas.
    const std::vector<records::StoredMatch> matches = w.handLog()->Matches();
    QCOMPARE(matches.size(), size_t{1});
    QCOMPARE(matches[0].hands.size(), size_t{2});
    QCOMPARE(matches[0].hands[1].deltas, w.state().handDeltas);
    // ... where the command line finds them.
    QProcess list;
    list.setWorkingDirectory(folder_->path());
    list.start(QString::fromUtf8(VELMORA_BINARY), {QStringLiteral("log"), QStringLiteral("list"), QStringLiteral("--json")});
    QVERIFY(list.waitForFinished(30000));
    QCOMPARE(list.exitCode(), 0);
    const QJsonArray listed = QJsonDocument::fromJson(list.readAllStandardOutput()).array();
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed[0].toObject()[QStringLiteral("hands")].toArray().size(), 2);

    QVERIFY(FindControl(&w, kReviewButton)->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(w.ReviewReady(), 30000);
    ClickControl(w, kReviewButton);
    HandReviewDialog* review = w.reviewDialog();
    QVERIFY(review);
    QVERIFY(review->isVisible());
    QVERIFY(review->rowCount() > 0);
    for (int row = 1; row < review->rowCount(); ++row)
      QVERIFY(review->RowDecision(row - 1).loss >= review->RowDecision(row).loss);

    // A row jumps the replay to the moment of its decision; the arrow keys
    // step from there.
    int discardRow = -1;
    for (int row = 0; row < review->rowCount() && discardRow < 0; ++row)
      if (review->RowDecision(row).kind == records::ReviewedKind::Discard) discardRow = row;
    QVERIFY(discardRow >= 0);
    review->SelectRow(discardRow);
    const int moment = review->RowDecision(discardRow).eventIndex;
    QCOMPARE(review->position(), moment);
    QTest::keyClick(review, Qt::Key_Right);
    QCOMPARE(review->position(), moment + 1);
    QTest::keyClick(review, Qt::Key_Left);
    QTest::keyClick(review, Qt::Key_Left);
    QCOMPARE(review->position(), moment - 1);
    QTest::keyClick(review, Qt::Key_Home);
    QCOMPARE(review->position(), 0);
    QTest::keyClick(review, Qt::Key_End);
    QCOMPARE(review->position(), review->positions() - 1);

    // Every row, whatever its kind, jumps to its moment (a claim or a win
    // on a discard just after that discard) and opens in train: fourteen
    // tiles (digits and honour capitals), then the dead tiles.
    for (int row = 0; row < review->rowCount(); ++row) {
      const records::ReviewedDecision& d = review->RowDecision(row);
      review->SelectRow(row);
      QCOMPARE(review->position(), d.onDiscard() ? d.eventIndex + 1 : d.eventIndex);
      const QString argument = review->TrainArgument(row);
      QVERIFY2(argument.contains('|'), qPrintable(argument));
      int tiles = 0;
      for (QChar c : argument.section('|', 0, 0)) tiles += c.isDigit() || c.isUpper();
      QVERIFY2(tiles == 14, qPrintable(argument + " (" + QString::fromStdString(d.played) + ")"));
    }
    review->close();
  }

 private:
  std::unique_ptr<WorkFolder> folder_;
};

QTEST_MAIN(ZandorReviewTest)
#include "zandor_review_test.moc"
