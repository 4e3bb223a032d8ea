// The training window in English leaves no Chinese on show: the window at
// start, with a computed position and with the analysis panel, a ready line
// with its winning tiles, a position handed over from the game, a refused
// one, the quiz's reason and the About box (a text that skipped the
// translation would show here).
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>

#include "engine/hand_shape_tables.h"
#include "engine/hand_value.h"
#include "train/about_dialog.h"
#include "train/analysis_panel.h"
#include "train/control_ids.h"
#include "train/control_lookup.h"
#include "train/display_order.h"
#include "train/explain_panel.h"
#include "train/core/quiz.h"
#include "train/train_dialog.h"
#include "tests/ui/language_text.h"
#include "ui/language.h"

using namespace velmora;
using namespace velmora::train;
using velmora::testing::ChineseTextsOf;
using velmora::testing::HasChinese;

class TrainLanguageTest : public QObject {
  Q_OBJECT

 private:
  HandShapeTables tables_;

  static std::filesystem::path RecordFile() {
    return std::filesystem::temp_directory_path() /
           ("velmora-train-language-" + std::to_string(QCoreApplication::applicationPid()) + ".db");
  }

 private Q_SLOTS:
  void initTestCase() {
    const LoadResult loaded = LoadHandShapeTablesFile(tables_, VELMORA_TABLE_FILE);
    QVERIFY2(loaded.ok, loaded.message.c_str());
  }
  void cleanupTestCase() {
    std::filesystem::remove(RecordFile());
    ui::InstallLanguage(ui::LanguageOfLocale(QLocale::system()));
  }

  void englishLeavesNoChineseOnShow() {
    QVERIFY(ui::InstallLanguage(ui::Language::English));
    HandValueEvaluator evaluator(tables_, 20000);
    QuizEngine quiz(tables_, 300);
    CtrainDlg window(TrainEngines{evaluator, quiz, &WorkerPool::Shared(), [] { return uint64_t{7}; }, RecordFile()});
    window.show();
    QCOMPARE(ChineseTextsOf(window), QStringList());

    // 1 3 5 6 8 dots, 2 7 bamboo, 1 2 3 6 7 8 9 characters; the 2 of
    // bamboo and the 9 of characters picked as the discards.
    for (TileCode kind : {1, 3, 5, 6, 8, 12, 17, 21, 22, 23, 26, 27, 28, 29}) {
      window.editor().PaletteClick(kind);
      window.editor().PaletteTimer();
    }
    window.editor().HandClick(6);
    window.editor().HandClick(14);
    FindControlAs<QPushButton>(&window, kComputeButtonId)->click();
    QVERIFY(!FindControlAs<QLabel>(&window, kFirstResultId)->text().isEmpty());
    FindControlAs<QPushButton>(&window, kAnalyseButtonId)->click();
    QVERIFY(window.analysisPanel());
    QCOMPARE(ChineseTextsOf(window), QStringList());
    QCOMPARE(ChineseTextsOf(*window.analysisPanel()), QStringList());

    // Two ready discards: their winning tiles beside the lines, and the
    // chart's note on why they have no curve.
    QVERIFY(window.LoadPositionText(QStringLiteral("2345678m456p789sE|555m"), QStringLiteral("test")));
    const std::vector<TileCode> order = ListInDisplayOrder(window.editor().position().hand);
    const auto slotOf = [&](TileCode kind) {
      return static_cast<int>(std::find(order.begin(), order.end(), kind) - order.begin()) + 1;
    };
    window.editor().HandClick(slotOf(31));  // E: waits on 2m 5m 8m
    window.editor().HandClick(slotOf(22));  // 2m: waits on E among others
    FindControlAs<QPushButton>(&window, kComputeButtonId)->click();
    QVERIFY(FindControlAs<QLabel>(&window, kFirstWinningTilesId)->isVisible());
    FindControlAs<QPushButton>(&window, kAnalyseButtonId)->click();
    QVERIFY(!window.analysisPanel()->curveNoteText().isEmpty());
    QCOMPARE(ChineseTextsOf(window), QStringList());
    QCOMPARE(ChineseTextsOf(*window.analysisPanel()), QStringList());

    // A decision handed over from the game: a wild tile, more dead tiles
    // than the positions show; then a text that is no position.
    QVERIFY(window.SetRules(true, false, kWhiteDragon));
    QVERIFY(window.LoadPositionText(QStringLiteral("234m67p456s22sPPPN|1955m1199p19s19sESWNEFFFFNN"),
                                    QStringLiteral("test")));
    QVERIFY(FindControlAs<QLabel>(&window, kDeadCountId)->isVisible());
    QCOMPARE(ChineseTextsOf(window), QStringList());
    for (const char* text : {"hello", "123p456s789m11pEEE|5p5p5p5p5p", "123p456s789m11pEE12", ""}) {
      QVERIFY(!window.LoadPositionText(QString::fromUtf8(text), QStringLiteral("test")));
      QVERIFY2(!HasChinese(window.statusText()), qPrintable(window.statusText()));
    }

    std::array<ChoiceExplanation, 4> why{};
    for (int q = 0; q < 4; ++q) {
      why[q].tile = static_cast<TileCode>(21 + q);
      why[q].meanSteps = 18 + q;
      why[q].usefulLive = 20 + q;
      why[q].best = q == 0;
    }
    const QString reason = QuizReasonText(why, 2, 120000);
    QVERIFY2(!reason.isEmpty() && !HasChinese(reason), qPrintable(reason));

    CAboutDlg about(QPixmap(), &window);
    QCOMPARE(ChineseTextsOf(about), QStringList());
  }
};

QTEST_MAIN(TrainLanguageTest)
#include "train_language_test.moc"
