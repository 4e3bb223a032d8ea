// The training window's quiz beyond the original: the explanation after an
// answer, the record and its score, the review of mistakes, the next
// problem searched ahead, a damaged record, and positions through the
// clipboard.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/hand_shape_tables.h"
#include "engine/hand_value.h"
#include "records/quiz_record.h"
#include "train/control_ids.h"
#include "train/control_lookup.h"
#include "train/core/quiz.h"
#include "train/core/quiz_explanation.h"
#include "train/position_text.h"
#include "train/quiz_panel.h"
#include "train/train_dialog.h"
#include "tests/ui/language_text.h"

using velmora::testing::InLanguage;
using namespace velmora;
using namespace velmora::train;
namespace fs = std::filesystem;

namespace {

constexpr int kQuizRows = 300;
constexpr uint64_t kSeed = 7;

PictureControl* Picture(const QWidget& window, int id) { return FindControlAs<PictureControl>(&window, id); }
QLabel* Label(const QWidget& window, int id) { return FindControlAs<QLabel>(&window, id); }
QPushButton* Button(const QWidget& window, int id) { return FindControlAs<QPushButton>(&window, id); }

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The choice (0..3) that is best, or the first that is not.
int ChoiceOf(const QuizOffer& offer, bool best) {
  for (int q = 0; q < 4; ++q)
    if (((offer.choices[q] & kBestChoiceFlag) != 0) == best) return q;
  return -1;
}

}  // namespace

class TrainQuizRecordTest : public QObject {
  Q_OBJECT

 private:
  HandShapeTables tables_;
  std::unique_ptr<HandValueEvaluator> evaluator_;
  std::unique_ptr<QuizEngine> quiz_;
  fs::path folder_;
  fs::path recordFile_;

  std::unique_ptr<CtrainDlg> MakeWindow() {
    auto window = std::make_unique<CtrainDlg>(
        TrainEngines{*evaluator_, *quiz_, &WorkerPool::Shared(), [] { return kSeed; }, recordFile_});
    window->show();
    return window;
  }
  QuizOffer Expected(uint64_t seed) const { return QuizEngine(tables_, kQuizRows).Run(seed, PlayoutRules{}); }
  static void Answer(CtrainDlg& window, int choice) {
    QTest::mouseClick(Picture(window, kPositionIds[2 * choice]), Qt::LeftButton);
  }
  records::QuizTotals StoredTotals() {
    records::StoreOpening opening = records::RecordStore::Open(recordFile_);
    if (!opening.store) return {};
    return records::QuizRecord(*opening.store).Totals();
  }

 private Q_SLOTS:
  void initTestCase() {
    const LoadResult loaded = LoadHandShapeTablesFile(tables_, VELMORA_TABLE_FILE);
    QVERIFY2(loaded.ok, loaded.message.c_str());
    evaluator_ = std::make_unique<HandValueEvaluator>(tables_, 2000);
    quiz_ = std::make_unique<QuizEngine>(tables_, kQuizRows);
  }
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
    QCOMPARE(Label(*window, kQuizScoreId)->text(), QuizScoreText(QuizScore{0, 0, records::QuizTotals{}, 0}));
    QTest::mouseClick(Button(*window, kQuizButtonId), Qt::LeftButton);
    const QuizOffer expected = Expected(kSeed);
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
    Answer(*window, ChoiceOf(expected, true));  // a second click is not a first try
    records::QuizTotals totals = StoredTotals();
    QCOMPARE(totals.shown, 1);
    QCOMPARE(totals.answered, 1);
    QCOMPARE(totals.rightFirstTry, 0);
    QCOMPARE(Label(*window, kQuizScoreId)->text(), QuizScoreText(QuizScore{1, 0, totals, 0}));

    // Leaving the problem takes its explanation away.
    QTest::mouseClick(Picture(*window, kFirstHandSlotId), Qt::LeftButton);
    for (int q = 0; q < 4; ++q) QVERIFY(!Label(*window, kFirstExplanationId + q)->isVisible());
  }

  // The record outlives the window: a new one starts from its totals.
  void theRecordSurvivesARestartAndTheReviewServesMistakes() {
    QuizOffer missed;
    {
      auto window = MakeWindow();
      Button(*window, kReviewButtonId)->click();
      QCOMPARE(window->statusText(), InLanguage("没有待回顾的错题", "No missed problems to retry"));
      QTest::mouseClick(Button(*window, kQuizButtonId), Qt::LeftButton);
      missed = Expected(kSeed);
      Answer(*window, ChoiceOf(missed, false));
    }
    auto window = MakeWindow();
    QVERIFY(Label(*window, kQuizScoreId)->text().contains(InLanguage("累计 0/1", "All time 0/1")));
    Button(*window, kReviewButtonId)->click();
    QCOMPARE(window->editor().mode(), WindowMode::QuizShown);
    QCOMPARE(window->editor().position().hand, missed.counts);
    QCOMPARE(window->editor().choices(), missed.choices);
    QCOMPARE(window->statusText(), InLanguage("错题回顾：这题答错过 1 次", "Mistakes: missed 1× before"));
    Answer(*window, ChoiceOf(missed, true));
    QCOMPARE(Label(*window, kFirstExplanationId)->text(), ExplanationText(ExplainChoices(missed)[0]));
    QCOMPARE(StoredTotals().answered, 2);
    QCOMPARE(StoredTotals().streak, 1);
    Button(*window, kReviewButtonId)->click();  // learnt: nothing left
    QCOMPARE(window->statusText(), InLanguage("没有待回顾的错题", "No missed problems to retry"));
  }

  void theNextProblemIsReadyWhenTheUserAsks() {
    auto window = MakeWindow();
    QTest::mouseClick(Button(*window, kQuizButtonId), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window->quizPrefetcher().Ready(), 60000);
    int waits = 0;
    window->SetEvaluationHook([&] { ++waits; });
    QTest::mouseClick(Button(*window, kQuizButtonId), Qt::LeftButton);
    QCOMPARE(waits, 0);  // on screen without a wait
    QCOMPARE(window->editor().mode(), WindowMode::QuizShown);
    QCOMPARE(window->editor().position().hand, Expected(kSeed + 1).counts);
  }

  void aDamagedRecordIsReportedLeftAloneAndTheQuizStillWorks() {
    { std::ofstream(recordFile_, std::ios::binary) << std::string(3000, 'q'); }
    const std::string before = Bytes(recordFile_);
    auto window = MakeWindow();
    QCOMPARE(window->statusText(), RecordOffText(records::StoreFailure::NotADatabase));
    QTest::mouseClick(Button(*window, kQuizButtonId), Qt::LeftButton);
    const QuizOffer expected = Expected(kSeed);
    Answer(*window, ChoiceOf(expected, true));
    QCOMPARE(Label(*window, kQuizScoreId)->text(), QuizScoreText(QuizScore{1, 1, std::nullopt, 1}));
    QVERIFY(Label(*window, kFirstExplanationId)->isVisible());
    Button(*window, kReviewButtonId)->click();
    QCOMPARE(window->statusText(), RecordOffText(records::StoreFailure::NotADatabase));
    QCOMPARE(Bytes(recordFile_), before);
  }

  void positionsGoThroughTheClipboard() {
    auto window = MakeWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("123p456s789m11p1z2z2z|5p7z"));
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    const PositionText pasted = ParsePositionText("123p456s789m11pESS|5pC");
    QCOMPARE(window->editor().position().hand, pasted.hand);
    QCOMPARE(window->editor().position().deadTiles, pasted.dead);
    QCOMPARE(window->editor().position().deadSize, 2);
    QVERIFY(Picture(*window, kFirstHandSlotId + 13)->isVisible());
    QVERIFY(Picture(*window, kPositionIds[1])->isVisible());
    QVERIFY(window->statusText().startsWith(InLanguage("已放入剪贴板的牌", "Placed the tiles from the clipboard")));

    // Anything else is refused and changes nothing.
    const TrainingPosition kept = window->editor().position();
    for (const char* text : {"hello", "123p456s789m11p1z2z", "123p456s789m11p555z", ""}) {
      clipboard->setText(QString::fromUtf8(text));
      QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
      QVERIFY2(window->statusText().startsWith(InLanguage("剪贴板不是一手牌：", "No hand in the clipboard: ")), text);
      QCOMPARE(window->editor().position().hand, kept.hand);
      QCOMPARE(window->editor().position().deadTiles, kept.deadTiles);
    }

    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QString::fromStdString(FormatPositionText(kept)));
    QVERIFY(window->statusText().startsWith(InLanguage("已复制：", "Copied: ")));

    // A pasted position replaces a quiz on screen.
    QTest::mouseClick(Button(*window, kQuizButtonId), Qt::LeftButton);
    QCOMPARE(window->editor().mode(), WindowMode::QuizShown);
    clipboard->setText(QStringLiteral("123p456s789m11p1z2z2z"));
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window->editor().mode(), WindowMode::Editing);
    QVERIFY(!Picture(*window, kFirstLetterId)->isVisible());
    QCOMPARE(window->editor().position().deadSize, 0);
  }
};

QTEST_MAIN(TrainQuizRecordTest)
#include "train_quiz_record_test.moc"
