// The training window in English leaves no Chinese on show: the window at
// start, with a computed position and with the analysis panel, and the
// About box (a text that skipped the translation would show here).
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>

#include "engine/hand_shape_tables.h"
#include "engine/hand_value.h"
#include "train/about_dialog.h"
#include "train/analysis_panel.h"
#include "train/control_ids.h"
#include "train/control_lookup.h"
#include "train/core/quiz.h"
#include "train/train_dialog.h"
#include "tests/ui/language_text.h"
#include "ui/language.h"

using namespace velmora;
using namespace velmora::train;
using velmora::testing::ChineseTextsOf;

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

    CAboutDlg about(QPixmap(), &window);
    QCOMPARE(ChineseTextsOf(about), QStringList());
  }
};

QTEST_MAIN(TrainLanguageTest)
#include "train_language_test.moc"
