// The hand logs of the game window: every hand played goes into the record
// database; after it, "复盘" shows the user's decisions worst first beside a
// replay of the hand that steps forward and back and jumps to a decision.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QProcess>
#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <limits>

#include "engine/hand_notation.h"
#include "game_window/control_ids.h"
#include "game_window/control_lookup.h"
#include "game_window/game_flow_adapter.h"
#include "game_window/hand_review_dialog.h"
#include "game_window/review_cells.h"
#include "game_window/stored_hands_dialog.h"
#include "records/hand_log_store.h"
#include "train/position_text.h"
#include "players/danger_model.h"
#include "train/start_arguments.h"
#include "tests/ui/language_text.h"
#include "window_driver.h"

using velmora::testing::ChineseOnShowInEnglish;
using velmora::testing::InLanguage;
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
    QCOMPARE(ChineseOnShowInEnglish(*review), QStringList());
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
    // on a discard just after that discard) and opens in train under the
    // hand's rules: train's own parsers take the command line, fourteen
    // tiles, however many dead ones. Late decisions see far more than the
    // eight dead tiles the positions show.
    const RuleSwitches rules = w.state().rules.Switches();
    int mostDead = 0;
    for (int row = 0; row < review->rowCount(); ++row) {
      const records::ReviewedDecision& d = review->RowDecision(row);
      review->SelectRow(row);
      QCOMPARE(review->position(), d.onDiscard() ? d.eventIndex + 1 : d.eventIndex);
      std::vector<std::string> words;
      for (const QString& word : review->TrainArguments(row)) words.push_back(word.toStdString());
      const train::StartArguments start = train::ParseStartArguments(words);
      QVERIFY2(start.ok, start.error.c_str());
      // A discard goes with the seat's view, whose risk for the tile is the
      // review's own.
      QCOMPARE(start.view.has_value(), d.kind == records::ReviewedKind::Discard);
      if (start.view) QCOMPARE(Danger(*start.view, d.playedTile).probability, d.risk);
      QCOMPARE(start.chowAllowed, rules.ChowAllowed != 0);
      QCOMPARE(start.discardWinAllowed, rules.DiscardWinAllowed != 0);
      QCOMPARE(start.wild, rules.WildTile);
      const train::PositionText position = train::ParsePositionText(start.position);
      QVERIFY2(position.ok, (start.position + ": " + position.error + " (" + d.played + ")").c_str());
      mostDead = std::max(mostDead, position.deadSize);
    }
    QVERIFY2(mostDead > 8, qPrintable(QString::number(mostDead)));
    // Columns fit the list: nothing behind a horizontal scroll bar.
    auto* table = review->findChild<QTableWidget*>();
    QVERIFY(table);
    QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(table->horizontalHeader()->length()).arg(table->viewport()->width())));
    review->close();
    std::vector<records::ReviewedDecision> live;
    for (int row = 0; row < review->rowCount(); ++row) live.push_back(review->RowDecision(row));

    // A restart: 复盘 is there at once, lists the stored match, and the
    // hand chosen is reviewed again with the very figures of the table.
    open.reset();
    auto again = OpenGameWindow(folder_->path(), 20240607);
    CZandorDlg& restarted = *again->window;
    QVERIFY(FindControl(&restarted, kReviewButton)->isEnabled());
    int listedMatches = -1;
    QStringList shownInChinese{QStringLiteral("the list of stored matches never opened")};
    QTimer::singleShot(0, [&] {
      if (auto* stored = qobject_cast<StoredHandsDialog*>(QApplication::activeModalWidget())) {
        listedMatches = stored->matchCount();
        shownInChinese = ChineseOnShowInEnglish(*stored);
        QVERIFY(!stored->Choose(0, 2));  // two hands only
        QVERIFY(stored->Choose(0, 1));
      }
    });
    ClickControl(restarted, kReviewButton);
    QCOMPARE(listedMatches, 1);
    QVERIFY2(shownInChinese.isEmpty(), qPrintable(shownInChinese.join(QLatin1Char('\n'))));
    HandReviewDialog* stored = restarted.storedReview();
    QVERIFY(stored);
    QTRY_VERIFY_WITH_TIMEOUT(stored->rowCount() > 0, 30000);
    QCOMPARE(stored->rowCount(), static_cast<int>(live.size()));
    QCOMPARE(ChineseOnShowInEnglish(*stored), QStringList());
    for (int row = 0; row < stored->rowCount(); ++row) {
      QCOMPARE(stored->RowDecision(row).loss, live[row].loss);
      QCOMPARE(stored->RowDecision(row).played, live[row].played);
      QCOMPARE(stored->TrainArguments(row).isEmpty(), false);
    }
    stored->close();
  }

  // The list's figure: the share of the engine's prospects a move lost, with
  // its sign, never "-0.0%"; a never-winning move loses them all.
  void lossesAreShownAsAChangeOfProspects() {
    const struct {
      double loss;
      bool lowerBound;
      const char* shown;
    } cases[] = {{0, false, "0%"},
                 {-0.00001, false, "0%"},
                 {0.00002, false, "0%"},
                 {1.0, false, "\u221250.0%"},
                 {1.458, false, "\u221259.3%"},
                 {-0.2, false, "+25.0%"},
                 {3.0, true, "\u2264\u221275.0%"},
                 {std::numeric_limits<double>::infinity(), false, "\u2212100.0%"}};
    for (const auto& c : cases) {
      records::ReviewedDecision d;
      d.loss = c.loss;
      d.lossIsLowerBound = c.lowerBound;
      QCOMPARE(ReviewCells::ChangeText(d), QString::fromUtf8(c.shown));
    }
    // The tiles a move names, for its pictures.
    records::ReviewedDecision claim;
    claim.claimedTile = TileFromName("4p");
    claim.played = "chow 3-4-5p";
    claim.engine = "pass";
    QCOMPARE(MoveTiles(claim, false), (std::vector<TileCode>{TileFromName("3p"), TileFromName("4p"),
                                                             TileFromName("5p")}));
    QCOMPARE(MoveTiles(claim, true), std::vector<TileCode>{claim.claimedTile});
    claim.played = "kong E";
    QCOMPARE(MoveTiles(claim, false), std::vector<TileCode>{TileFromName("E")});
    QCOMPARE(ReviewCells::MoveWord(claim, false), InLanguage("杠", "Kong"));
  }

 private:
  std::unique_ptr<WorkFolder> folder_;
};

QTEST_MAIN(ZandorReviewTest)
#include "zandor_review_test.moc"
