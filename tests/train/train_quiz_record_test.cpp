// The training window's quiz beyond the original: the explanation after an
// answer, the record and its score, the review of mistakes, the next
// problem searched ahead, a damaged record, and positions through the
// clipboard.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

#include "engine/hand_shape_tables.h"
#include "engine/hand_value.h"
#include "records/quiz_record.h"
#include "records/record_migrations.h"
#include "train/control_ids.h"
#include "train/control_lookup.h"
#include "train/core/quiz.h"
#include "train/core/quiz_explanation.h"
#include "train/position_text.h"
#include "train/explain_panel.h"
#include "train/quiz_panel.h"
#include "train/train_dialog.h"
#include "tests/ui/language_text.h"

using velmora::testing::InLanguage;
using namespace velmora;
using namespace velmora::train;
namespace fs = std::filesystem;

namespace {

// The fixture's engine and the one inside Expected must be built with the same row count, or the
// problem on screen and the expected one could differ. It also enters the expected reason text, as
// kQuizBlocks * kQuizRows.
constexpr int kQuizRows = 300;
// The seed source of each window made here returns this number, so a window's first problem can be
// worked out beforehand with Expected(kSeed).
constexpr uint64_t kSeed = 7;

PictureControl* Picture(const QWidget& window, int id) { return FindControlAs<PictureControl>(&window, id); }
QLabel* Label(const QWidget& window, int id) { return FindControlAs<QLabel>(&window, id); }
QPushButton* Button(const QWidget& window, int id) { return FindControlAs<QPushButton>(&window, id); }

// Reads in binary mode so that no line-end translation hides a change; a file that cannot be
// opened gives an empty string.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The choice (0..3) that is best, or the first that is not.
int ChoiceOf(const QuizOffer& offer, bool best) {
  // The flag is one bit inside the choice value, so it is masked out before comparing. With the
  // best at index 2, asking for the best gives 2 and asking for a wrong one gives 0; with the best
  // at index 0, a wrong one is 1.
  for (int q = 0; q < 4; ++q)
    if (((offer.choices[q] & kBestChoiceFlag) != 0) == best) return q;
  // Callers hand the result straight to Answer as an index, so they depend on the offer having
  // both a best choice and another one.
  return -1;
}

}  // namespace

// Tables and engines are built once and shared, while the record folder is made anew around each
// test function. The tests open real windows on recordFile_, click their controls, and compare the
// labels with a problem searched separately from the same seed and with totals read back from the
// file.
class TrainQuizRecordTest : public QObject {
  Q_OBJECT

 private:
  HandShapeTables tables_;
  std::unique_ptr<HandValueEvaluator> evaluator_;
  std::unique_ptr<QuizEngine> quiz_;
  fs::path folder_;
  // MakeWindow and StoredTotals both read this path when called, so a test that redirects it or
  // prepares the file's contents must do so before making its window.
  fs::path recordFile_;

  std::unique_ptr<CtrainDlg> MakeWindow() {
    auto window = std::make_unique<CtrainDlg>(
        TrainEngines{*evaluator_, *quiz_, &WorkerPool::Shared(), [] { return kSeed; }, recordFile_});
    window->show();
    return window;
  }
  // Runs a separate engine under default rules, so the window's own engine is left alone. Each
  // call repeats the whole search; tests that need the offer more than once keep the result.
  QuizOffer Expected(uint64_t seed) const { return QuizEngine(tables_, kQuizRows).Run(seed, PlayoutRules{}); }
  static void Answer(CtrainDlg& window, int choice) {
    // Choice q sits at the even entry 2q of the position ids, so choices 0 to 3 are entries 0, 2,
    // 4 and 6. The caller must pass 0 to 3.
    QTest::mouseClick(Picture(window, kPositionIds[2 * choice]), Qt::LeftButton);
  }
  // Opens the file through a store of its own, so the numbers are what was really written and not
  // what the window remembers. If the file cannot be opened the totals are default ones.
  records::QuizTotals StoredTotals() {
    records::StoreOpening opening = records::RecordStore::Open(recordFile_);
    if (!opening.store) return {};
    return records::QuizRecord(*opening.store).Totals();
  }

 private Q_SLOTS:
  // Qt Test runs this once before the test functions and skips them if it fails. The tables have
  // to be loaded before the two engines are built on them.
  void initTestCase() {
    const LoadResult loaded = LoadHandShapeTablesFile(tables_, VELMORA_TABLE_FILE);
    QVERIFY2(loaded.ok, loaded.message.c_str());
    evaluator_ = std::make_unique<HandValueEvaluator>(tables_, 2000);
    quiz_ = std::make_unique<QuizEngine>(tables_, kQuizRows);
  }
  // Runs before each test function. The process id keeps simultaneous runs apart, and clearing the
  // folder first removes what an aborted run may have left. Setting recordFile_ again matters
  // because one test points it elsewhere.
  void init() {
    folder_ = fs::temp_directory_path() / ("velmora-train-record-" + std::to_string(QCoreApplication::applicationPid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    recordFile_ = folder_ / "velmora.db";
  }
  void cleanup() { fs::remove_all(folder_); }

  void anAnswerExplainsEveryChoiceAndIsRecorded() {
    auto window = MakeWindow();
    QVERIFY(Button(*window, kReviewButtonId)->isVisible());
    // The expected label is built by the same text function from an empty score, so the check is
    // on the numbers and does not depend on the wording or language.
    QCOMPARE(Label(*window, kQuizScoreId)->text(), QuizScoreText(QuizScore{0, 0, records::QuizTotals{}, 0}));
    QTest::mouseClick(Button(*window, kQuizButtonId), Qt::LeftButton);
    const QuizOffer expected = Expected(kSeed);
    // The separately searched offer must equal the one on screen; the rest of the test uses it to
    // know which choices are wrong and which is best.
    QCOMPARE(window->editor().position().hand, expected.counts);
    for (int q = 0; q < 4; ++q) QVERIFY(!Label(*window, kFirstExplanationId + q)->isVisible());

    const int wrong = ChoiceOf(expected, false);
    Answer(*window, wrong);
    const std::array<ChoiceExplanation, 4> why = ExplainChoices(expected);
    for (int q = 0; q < 4; ++q) {
      QLabel* label = Label(*window, kFirstExplanationId + q);
      QVERIFY(label->isVisible());
      QCOMPARE(label->text(), ExplanationText(why[q]));
      QCOMPARE(why[q].best, q == ChoiceOf(expected, true));
      QVERIFY(why[q].ci95 > 0);
    }
    // One sentence on why the best is best, against the answer given.
    QLabel* reason = Label(*window, kQuizReasonId);
    QVERIFY(reason->isVisible());
    // The second argument is the index of the answer given, which makes the reason compare the
    // best with that choice. The last is the number of rows behind the estimates.
    QCOMPARE(reason->text(), QuizReasonText(why, wrong, kQuizBlocks * kQuizRows));
    Answer(*window, ChoiceOf(expected, true));  // a second click is not a first try
    QCOMPARE(reason->text(), QuizReasonText(why, wrong, kQuizBlocks * kQuizRows));
    // The wrong click counts as the answer. The later click on the best choice leaves answered at
    // 1 and does not turn rightFirstTry into 1.
    records::QuizTotals totals = StoredTotals();
    QCOMPARE(totals.shown, 1);
    QCOMPARE(totals.answered, 1);
    QCOMPARE(totals.rightFirstTry, 0);
    QCOMPARE(Label(*window, kQuizScoreId)->text(), QuizScoreText(QuizScore{1, 0, totals, 0}));

    // Leaving the problem takes its explanation away.
    QTest::mouseClick(Picture(*window, kFirstHandSlotId), Qt::LeftButton);
    for (int q = 0; q < 4; ++q) QVERIFY(!Label(*window, kFirstExplanationId + q)->isVisible());
    QVERIFY(!Label(*window, kQuizReasonId)->isVisible());
  }

  // The reason compares the best with the answer when it was wrong, else
  // with the closest of the others, in dealt tiles and turns; it says why a
  // larger count of useful tiles does not decide.
  void theReasonNamesTheBestAndHowMuchSoonerItWins() {
    std::array<ChoiceExplanation, 4> why{};
    // Codes 12, 21, 22 and 29 are 2 of bamboo and 1, 2 and 9 of characters. The first is best at
    // 17.75; 22 is closest at 17.9, and 29 has the most useful tiles but is furthest behind, so
    // neither call should compare with it.
    const TileCode tiles[4] = {12, 21, 22, 29};
    const double steps[4] = {17.75, 18.2, 17.9, 19.0};
    const int useful[4] = {16, 24, 12, 30};
    for (int q = 0; q < 4; ++q) {
      why[q].tile = tiles[q];
      why[q].meanSteps = steps[q];
      why[q].usefulLive = useful[q];
      why[q].best = q == 0;
    }
    // Index 1 is the answer given, so the comparison is with 1 of characters although 2 of
    // characters is closer.
    const QString wrong = QuizReasonText(why, 1, 120000);
    QVERIFY2(wrong.startsWith(InLanguage("打二条最好", "Discard 2 Bamboo is best")), qPrintable(wrong));
    // 18.20 - 17.75 = 0.45 tiles, and with four players drawing in turn 0.45 / 4 = 0.1125, printed
    // as 0.11 turns. The useful tiles are mentioned because the worse discard has more of them, 24
    // against 16.
    QVERIFY2(wrong.contains(QStringLiteral("120000")) && wrong.contains(InLanguage("第17.75张", "tile 17.75")) &&
                 wrong.contains(InLanguage("打一万第18.20张", "discard 1 Characters at tile 18.20")) &&
                 wrong.contains(InLanguage("早0.45张（约0.11巡）", "0.45 tiles (about 0.11 turns) sooner")) &&
                 wrong.contains(InLanguage("16张对24张", "16 against 24")),
             qPrintable(wrong));
    // Answered right: against 二万, the closest; it has fewer useful tiles.
    const QString right = QuizReasonText(why, 0, 120000);
    QVERIFY2(right.contains(InLanguage("打二万第17.90张", "discard 2 Characters at tile 17.90")) &&
                 !right.contains(InLanguage("有效牌", "useful")),
             qPrintable(right));
  }

  // The record outlives the window: a new one starts from its totals.
  void theRecordSurvivesARestartAndTheReviewServesMistakes() {
    // Declared outside the block because the second window's review is checked against it after
    // the first window is gone.
    QuizOffer missed;
    {
      auto window = MakeWindow();
      Button(*window, kReviewButtonId)->click();
      // With an empty record the review button only reports; the same message returns at the end
      // of the test once the mistake has been answered right.
      QCOMPARE(window->statusText(), InLanguage("没有待回顾的错题", "No missed problems to retry"));
      QTest::mouseClick(Button(*window, kQuizButtonId), Qt::LeftButton);
      missed = Expected(kSeed);
      Answer(*window, ChoiceOf(missed, false));
    }
    auto window = MakeWindow();
    // The first window was destroyed at the end of its block, so these totals can only come from
    // the file: none right of one answered.
    QVERIFY(Label(*window, kQuizScoreId)->text().contains(InLanguage("累计 0/1", "All time 0/1")));
    Button(*window, kReviewButtonId)->click();
    QCOMPARE(window->editor().mode(), WindowMode::QuizShown);
    QCOMPARE(window->editor().position().hand, missed.counts);
    // The choices are compared with their best-choice flags and in their order, which is why an
    // index taken from missed is still valid for the next click.
    QCOMPARE(window->editor().choices(), missed.choices);
    QCOMPARE(window->statusText(), InLanguage("错题回顾：这题答错过 1 次", "Mistakes: missed 1× before"));
    Answer(*window, ChoiceOf(missed, true));
    QCOMPARE(Label(*window, kFirstExplanationId)->text(), ExplanationText(ExplainChoices(missed)[0]));
    // An answer in the review counts like another: the miss and this right answer make 2, and the
    // streak, broken by the miss, is now 1.
    QCOMPARE(StoredTotals().answered, 2);
    QCOMPARE(StoredTotals().streak, 1);
    Button(*window, kReviewButtonId)->click();  // learnt: nothing left
    QCOMPARE(window->statusText(), InLanguage("没有待回顾的错题", "No missed problems to retry"));
  }

  void theNextProblemIsReadyWhenTheUserAsks() {
    auto window = MakeWindow();
    QTest::mouseClick(Button(*window, kQuizButtonId), Qt::LeftButton);
    // The next problem is searched in the background; this keeps the event loop running until it
    // is ready, for at most 60 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(window->quizPrefetcher().Ready(), 60000);
    int waits = 0;
    // Set only now, so calls made while the first problem was searched are not counted.
    window->SetEvaluationHook([&] { ++waits; });
    QTest::mouseClick(Button(*window, kQuizButtonId), Qt::LeftButton);
    QCOMPARE(waits, 0);  // on screen without a wait
    QCOMPARE(window->editor().mode(), WindowMode::QuizShown);
    // Problems after the first go up by one from the starting seed: the first used 7, this one
    // uses 8.
    QCOMPARE(window->editor().position().hand, Expected(kSeed + 1).counts);
  }

  void aDamagedRecordIsReportedLeftAloneAndTheQuizStillWorks() {
    { std::ofstream(recordFile_, std::ios::binary) << std::string(3000, 'q'); }
    // Taken before the window opens the file, so that a write during opening would show in the
    // final comparison.
    const std::string before = Bytes(recordFile_);
    auto window = MakeWindow();
    QCOMPARE(window->statusText(), RecordOffText(records::StoreFailure::NotADatabase));
    QTest::mouseClick(Button(*window, kQuizButtonId), Qt::LeftButton);
    const QuizOffer expected = Expected(kSeed);
    Answer(*window, ChoiceOf(expected, true));
    // Without a record there are no stored totals, hence nullopt; the score still counts this
    // window's own answers, one given and one right.
    QCOMPARE(Label(*window, kQuizScoreId)->text(), QuizScoreText(QuizScore{1, 1, std::nullopt, 1}));
    QVERIFY(Label(*window, kFirstExplanationId)->isVisible());
    // The review needs the stored mistakes, so with the record off the button repeats why it is
    // off instead of saying that there are none.
    Button(*window, kReviewButtonId)->click();
    QCOMPARE(window->statusText(), RecordOffText(records::StoreFailure::NotADatabase));
    // Opening the window, answering and asking for a review must all leave the file byte for byte
    // as it was.
    QCOMPARE(Bytes(recordFile_), before);
  }

  // The record's message quotes the outside world (a folder name, or the
  // database's own report over several lines): on the error stream and in
  // the status line's tooltip it stays one line, escaped as the command
  // line escapes it.
  void aRecordMessageStaysOneLine() {
    // The folder name holds a real line break, which would split the message if the path were
    // printed as it is.
    fs::create_directories(folder_ / "two\nlines");
    recordFile_ = folder_ / "two\nlines" / "velmora.db";
    { std::ofstream(recordFile_, std::ios::binary) << std::string(3000, 'q'); }
    std::ostringstream errors;
    // The error stream is captured only while the window is made. It is restored before the first
    // check, because a failing check returns at once and would leave std::cerr pointing at a
    // destroyed buffer.
    std::streambuf* const kept = std::cerr.rdbuf(errors.rdbuf());
    auto window = MakeWindow();
    std::cerr.rdbuf(kept);
    const std::string line = errors.str();
    // The one line break allowed is the one ending the message; the one in the folder name must
    // appear as a backslash and an n.
    QCOMPARE(std::count(line.begin(), line.end(), '\n'), 1);
    QVERIFY2(line.find("two\\nlines/velmora.db is not an SQLite database") != std::string::npos, line.c_str());
    const QString detail = Label(*window, kStatusLineId)->toolTip();
    QVERIFY2(!detail.contains(u'\n'), qPrintable(detail));
    QVERIFY2(detail.contains(QStringLiteral("two\\nlines/velmora.db")), qPrintable(detail));
  }

  // Stored tiles out of range once sent the review writing beyond its
  // count array: the damaged mistake is skipped, the window goes on.
  void aDamagedMistakeIsSkippedByTheReview() {
    {
      auto window = MakeWindow();
      QTest::mouseClick(Button(*window, kQuizButtonId), Qt::LeftButton);
      Answer(*window, ChoiceOf(Expected(kSeed), false));
    }
    // 99999 is far beyond the tile codes, while 35 is close to ones in use such as 31, so a check
    // that catches only huge numbers would not pass.
    for (int tile : {99999, 35}) {
      {
        // This store is closed at the end of its block, before the window opens the same file.
        records::StoreOpening opening = records::RecordStore::Open(recordFile_);
        QVERIFY(opening.store);
        // JSON indexes start at 0, so $[13] is the fourteenth tile. There is no WHERE, so each
        // stored problem is changed, and the second round overwrites the 99999 of the first.
        opening.store->Prepare("UPDATE quiz_problem SET tiles = json_set(tiles, '$[13]', ?)").Bind(1, tile).Run();
      }
      auto window = MakeWindow();
      Button(*window, kReviewButtonId)->click();
      QCOMPARE(window->statusText(), InLanguage("没有待回顾的错题", "No missed problems to retry"));
      // Still editing: the skipped mistake must not have been put on screen even partly.
      QCOMPARE(window->editor().mode(), WindowMode::Editing);
    }
  }

  // Another program in the middle of a migration-sized write: the window
  // says the record waits, and takes it up on its own once it is free.
  void aBusyRecordIsTriedAgainUntilItIsFree() {
    {
      // Applying only the first two migrations leaves a file in an older form, so the window has
      // to write to it before it can record.
      records::StoreOpening old = records::RecordStore::Open(recordFile_, records::Migrations().first(2));
      QVERIFY(old.store);
    }
    // Opened with the same two migrations; with the full list this store would upgrade the file
    // itself and leave the window nothing to migrate.
    records::StoreOpening writer = records::RecordStore::Open(recordFile_, records::Migrations().first(2));
    QVERIFY(writer.store);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, and without a COMMIT it stays held, so
    // the window's migration cannot start.
    writer.store->Execute("BEGIN IMMEDIATE; INSERT INTO game_match (started_at, rules) VALUES ('x', '{}')");
    auto window = MakeWindow();
    QCOMPARE(window->statusText(), RecordOffText(records::StoreFailure::Busy));
    QVERIFY(!window->quizSession().recording());
    writer.store->Execute("COMMIT");
    // The wait runs the event loop and nothing is clicked, so the window's own retry has to open
    // the record within 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(window->quizSession().recording(), 20000);
    QCOMPARE(window->statusText(), QString());
    QTest::mouseClick(Button(*window, kQuizButtonId), Qt::LeftButton);
    // A problem shown after the recovery reaches the file, so recording has really resumed and not
    // just the message gone.
    QCOMPARE(StoredTotals().shown, 1);
  }

  void positionsGoThroughTheClipboard() {
    auto window = MakeWindow();
    window->activateWindow();
    // The paste and copy keys are shortcuts that reach the window only while it is active.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("123p456s789m11p1z2z2z|5p7z"));
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    // The same position in letters: 1z is E, 2z is S and 7z is C. Both spellings must give the
    // same 14 tiles and the same two dead ones.
    const PositionText pasted = ParsePositionText("123p456s789m11pESS|5pC");
    QCOMPARE(window->editor().position().hand, pasted.hand);
    QCOMPARE(window->editor().position().deadTiles, pasted.dead);
    QCOMPARE(window->editor().position().deadSize, 2);
    QVERIFY(Picture(*window, kFirstHandSlotId + 13)->isVisible());
    QVERIFY(Picture(*window, kPositionIds[1])->isVisible());
    QVERIFY(window->statusText().startsWith(InLanguage("已放入剪贴板的牌", "Placed the tiles from the clipboard")));

    // Anything else is refused in Chinese, on one line that fits, and
    // changes nothing.
    const TrainingPosition kept = window->editor().position();
    // One refused text with its message in both languages; InLanguage picks the one to expect.
    struct Refused {
      const char* text;
      const char* says;
      const char* saysEnglish;
    };
    // Character positions count from 1 over the whole text, including the bar and spaces: in the
    // text with x, the bar is 19, 5p is 20 and 21, the space 22 and x 23. In the text with 888z
    // the suit letter, character 19, is named and not the first 8.
    for (const Refused& r :
         {Refused{"hello", "剪贴板不是一手牌：第1个字符“h”不是牌（牌写作数字加m、p、s、z，或E S W N C F P）",
                  "No hand in the clipboard: character 1 \"h\" is no tile (tiles are digits with m, p, s, z, or E S W N C F P)"},
          Refused{"123p456s789m11p1z2z", "剪贴板不是一手牌：手牌要14张，这里是13张",
                  "No hand in the clipboard: a hand has 14 tiles, not 13"},
          Refused{"123p456s789m11p888z", "剪贴板不是一手牌：第19个字符处没有8z这张字牌（只有1z到7z）",
                  "No hand in the clipboard: no honour 8z at character 19 (only 1z to 7z)"},
          Refused{"123p456s789m11pEEE|5p5p5p5p5p", "剪贴板不是一手牌：五饼超过四张（手牌和死牌合计）",
                  "No hand in the clipboard: more than four 5 Dots (hand and dead tiles together)"},
          Refused{"123p456s789m11pEEE|5p x", "剪贴板不是一手牌：死牌：第23个字符“x”不是牌（牌写作数字加m、p、s、z，或E S W N C F P）",
                  "No hand in the clipboard: dead tiles: character 23 \"x\" is no tile (tiles are digits with m, p, s, z, or E S W N C F P)"},
          Refused{"123p456s789m11pEE12", "剪贴板不是一手牌：第18个字符起的数字后面缺少花色（m、p、s或z）",
                  "No hand in the clipboard: the digits from character 18 lack a suit (m, p, s or z)"},
          Refused{"", "剪贴板不是一手牌：没有手牌", "No hand in the clipboard: no tiles"}}) {
      clipboard->setText(QString::fromUtf8(r.text));
      QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
      const QLabel* status = Label(*window, kStatusLineId);
      const QString says = InLanguage(r.says, r.saysEnglish);
      // Cut to its place when it is too long; the tooltip keeps it whole.
      if (status->fontMetrics().horizontalAdvance(says) <= status->width())
        QCOMPARE(window->statusText(), says);
      else
        QVERIFY2(window->statusText().endsWith(QChar(0x2026)) && status->toolTip().startsWith(says), r.text);
      // Holds for both branches: whether whole or cut with an ellipsis, the text shown must fit
      // the label's width.
      QVERIFY(status->fontMetrics().horizontalAdvance(status->text()) <= status->width());
      QCOMPARE(window->editor().position().hand, kept.hand);
      QCOMPARE(window->editor().position().deadTiles, kept.deadTiles);
    }
    // The refusal speaks of a position: it goes when the position changes.
    QTest::mouseClick(Button(*window, kClearButtonId), Qt::LeftButton);
    QCOMPARE(window->statusText(), QString());
    // Round trip: the position kept before the refusals is written as text, pasted back after the
    // clear, then copied, and must give the same text.
    clipboard->setText(QString::fromStdString(FormatPositionText(kept)));
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);

    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QString::fromStdString(FormatPositionText(kept)));
    QVERIFY(window->statusText().startsWith(InLanguage("已复制：", "Copied: ")));

    // A pasted position replaces a quiz on screen.
    QTest::mouseClick(Button(*window, kQuizButtonId), Qt::LeftButton);
    QCOMPARE(window->editor().mode(), WindowMode::QuizShown);
    // With no bar there are no dead tiles, so the paste must also reset deadSize to 0 and hide the
    // quiz's letters.
    clipboard->setText(QStringLiteral("123p456s789m11p1z2z2z"));
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window->editor().mode(), WindowMode::Editing);
    QVERIFY(!Picture(*window, kFirstLetterId)->isVisible());
    QCOMPARE(window->editor().position().deadSize, 0);
  }
};

// Supplies main with an application object and runs the private slots as tests. The moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TrainQuizRecordTest)
#include "train_quiz_record_test.moc"
