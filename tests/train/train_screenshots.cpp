// Drives the training window through its three typical screens and saves
// each as a PNG: the window at start, an edited position with both picked
// discards computed, the analysis of every discard (running, its panel, a
// row picked; a position from the game with each discard's risk; a hand
// holding white dragons), a quiz search in progress, an answered quiz with its
// explanation and score, a mistake served again for review, a position
// pasted from the clipboard and a paste refused, a ready hand's lines with
// their winning tiles and its analysis, a window whose quiz record
// is damaged, and the About box. The quiz record is a fresh file in a
// temporary folder, never the user's.
//
//   train_screenshots OUTDIR TABLEFILE [--quiz-rows N] [--seed S]
//
// The clicks are real mouse events on the controls, so the pictures show
// what a user's clicks produce.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/hand_shape_tables.h"
#include "engine/hand_value.h"
#include "records/record_migrations.h"
#include "records/record_store.h"
#include "train/control_ids.h"
#include "train/control_lookup.h"
#include "analysis/quiz.h"
#include "engine/hand_notation.h"
#include "records/hand_review.h"
#include "tests/game/early_view.h"
#include "train/analysis_panel.h"
#include "train/train_dialog.h"
#include "ui/table_file_message.h"
#include "tests/support/test_workers.h"
#include "tests/ui/language_text.h"

using namespace velmora;
using namespace velmora::train;

namespace {

PictureControl* PaletteTile(const CtrainDlg& window, TileCode kind) {
  for (const PaletteEntry& entry : kPalette)
    if (entry.kind == kind) return FindControlAs<PictureControl>(&window, entry.id);
  return nullptr;
}

// Lone palette clicks: each counts once the desktop's double-click interval
// is over (a quicker second click would only change the kind).
void ClickIntoHand(CtrainDlg& window, std::initializer_list<TileCode> kinds) {
  for (TileCode kind : kinds) {
    QTest::mouseClick(PaletteTile(window, kind), Qt::LeftButton);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 60);
  }
}

void Save(QWidget& window, const QDir& out, const char* name) {
  QApplication::processEvents();
  const QString path = out.filePath(QString::fromLatin1(name));
  if (!window.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: train_screenshots OUTDIR TABLEFILE [--quiz-rows N] [--seed S]\n");
    return 2;
  }
  QDir out(QString::fromLocal8Bit(argv[1]));
  out.mkpath(QStringLiteral("."));
  int quizRows = kQuizRowsPerBlock;
  uint64_t seed = 20240601;
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--quiz-rows") quizRows = std::atoi(argv[i + 1]);
    if (flag == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
  }

  HandShapeTables tables;
  const LoadResult loaded = LoadHandShapeTablesFile(tables, argv[2]);
  if (!loaded.ok) {
    std::fprintf(stderr, "%s\n", loaded.message.c_str());
    return 1;
  }
  auto evaluator = std::make_unique<HandValueEvaluator>(tables);
  auto quiz = std::make_unique<QuizEngine>(tables, quizRows);
  const std::filesystem::path records =
      std::filesystem::temp_directory_path() / ("train-screenshots-" + std::to_string(QCoreApplication::applicationPid()));
  std::filesystem::remove_all(records);
  std::filesystem::create_directories(records);
  struct RemoveRecords {
    std::filesystem::path folder;
    ~RemoveRecords() { std::filesystem::remove_all(folder); }
  } removeRecords{records};
  CtrainDlg window(
      TrainEngines{*evaluator, *quiz, TestWorkers(), [seed] { return seed; }, records / "velmora.db"});
  window.show();
  QTest::qWait(300);
  Save(window, out, "train_start.png");

  // 1 3 5 6 8 dots, 2 7 bamboo, 1 2 3 6 7 8 9 characters; two 4 dots and a
  // 7 of dots dead; discards 2 and 7 of bamboo; chow allowed.
  ClickIntoHand(window, {1, 3, 5, 6, 8, 12, 17, 21, 22, 23, 26, 27, 28, 29});
  for (TileCode kind : {4, 4, 7}) {
    QTest::mouseClick(PaletteTile(window, kind), Qt::LeftButton);
    QTest::mouseDClick(PaletteTile(window, kind), Qt::LeftButton);
  }
  QTest::mouseClick(FindControlAs<PictureControl>(&window, kChowToggleId), Qt::LeftButton);
  QTest::mouseClick(FindControlAs<PictureControl>(&window, kFirstHandSlotId + 5), Qt::LeftButton);
  QTest::mouseClick(FindControlAs<PictureControl>(&window, kFirstHandSlotId + 6), Qt::LeftButton);
  bool computingShot = false;
  window.SetEvaluationHook([&] {
    if (computingShot) return;
    computingShot = true;
    Save(window, out, "train_computing.png");
  });
  QTest::mouseClick(FindControlAs<QPushButton>(&window, kComputeButtonId), Qt::LeftButton);
  Save(window, out, "train_computed.png");

  // "全部分析" on the same position: the progress while the workers play
  // every discard, the panel, and the window after a click on its best row
  // has picked that discard as the first.
  bool analysingShot = false;
  window.SetEvaluationHook([&] {
    if (analysingShot || window.controls().progressBar->value() == 0) return;
    analysingShot = true;
    Save(window, out, "train_analysing.png");
  });
  QTest::mouseClick(FindControlAs<QPushButton>(&window, kAnalyseButtonId), Qt::LeftButton);
  window.SetEvaluationHook({});
  if (AnalysisPanel* panel = window.analysisPanel()) {
    QTest::qWait(300);
    Save(*panel, out, "train_analysis.png");
    QTableWidget* table = panel->table();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 0)).center());
    Save(window, out, "train_analysis_picked.png");
    panel->close();
  }
  // A two-away hand whose best discards the rows cannot tell apart (W and E
  // are alike here): the panel marks the tie. 123p 56p 78s 99s 247m E W.
  // Given as text: clicked in, two quick clicks on the 9 of bamboo would be
  // a double-click, which makes it dead.
  QTest::mouseClick(FindControlAs<QPushButton>(&window, kClearButtonId), Qt::LeftButton);
  window.LoadPositionText(QStringLiteral("123p56p78s99s247mEW"), QStringLiteral("test"));
  QTest::mouseClick(FindControlAs<QPushButton>(&window, kAnalyseButtonId), Qt::LeftButton);
  if (AnalysisPanel* panel = window.analysisPanel()) {
    QTest::qWait(300);
    Save(*panel, out, "train_analysis_tied.png");
    // The rules changed after the analysis: the panel empties and says so.
    // Switched back at once, so what follows runs under the same rules.
    PictureControl* chow = FindControlAs<PictureControl>(&window, kChowToggleId);
    QTest::mouseClick(chow, Qt::LeftButton);
    QTest::qWait(100);
    Save(*panel, out, "train_analysis_outdated.png");
    QTest::mouseClick(chow, Qt::LeftButton);
    panel->close();
  }
  // A position as the game's review opens it, with the seat's view of the
  // table: each discard's risk in the column 危险度.
  {
    const velmora::testing::EarlyView early = velmora::testing::MakeEarlyView();
    const std::string text = FormatTiles(early.ownTiles) + "|" + FormatTiles(early.discards);
    QTest::mouseClick(FindControlAs<QPushButton>(&window, kClearButtonId), Qt::LeftButton);
    window.LoadPositionText(QString::fromStdString(text), QStringLiteral("test"));
    window.SetSeatView(early.view);
    QTest::mouseClick(FindControlAs<QPushButton>(&window, kAnalyseButtonId), Qt::LeftButton);
    if (AnalysisPanel* panel = window.analysisPanel()) {
      QTest::qWait(300);
      Save(*panel, out, "train_analysis_risks.png");
      panel->close();
    }
  }
  // A hand holding two white dragons, clicked in from the palette like any
  // tile, and analysed: 123p 56p 789s 9s 24m P P E.
  QTest::mouseClick(FindControlAs<QPushButton>(&window, kClearButtonId), Qt::LeftButton);
  ClickIntoHand(window, {1, 2, 3, 5, 6, 17, 18, 19, 19, 22, 24, 30, 30, 31});
  QTest::mouseClick(FindControlAs<QPushButton>(&window, kAnalyseButtonId), Qt::LeftButton);
  if (AnalysisPanel* panel = window.analysisPanel()) {
    QTest::qWait(300);
    Save(*panel, out, "train_white_analysis.png");
    QTableWidget* table = panel->table();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 0)).center());
    Save(window, out, "train_white_hand.png");
    panel->close();
  }

  bool searchingShot = false;
  window.SetEvaluationHook([&] {
    // Once the first problem has been judged the progress text counts them.
    if (searchingShot || !window.controls().progressText->text().contains(velmora::testing::InLanguage("已评", "judged"))) return;
    searchingShot = true;
    Save(window, out, "train_quiz_searching.png");
  });
  QTest::mouseClick(FindControlAs<QPushButton>(&window, kQuizButtonId), Qt::LeftButton);
  window.SetEvaluationHook({});
  // Answer wrong first when the best choice is not the first one.
  const int wrong = (window.editor().choices()[0] & kBestChoiceFlag) ? 3 : 1;
  QTest::mouseClick(FindControlAs<PictureControl>(&window, kPositionIds[wrong - 1]), Qt::LeftButton);
  Save(window, out, "train_quiz_answered.png");

  // A second problem, searched while the first was answered, answered right
  // at once; then the first mistake comes back for review.
  QTest::qWait(200);
  QTest::mouseClick(FindControlAs<QPushButton>(&window, kQuizButtonId), Qt::LeftButton);
  for (int q = 0; q < kQuizChoices; ++q)
    if (window.editor().choices()[q] & kBestChoiceFlag)
      QTest::mouseClick(FindControlAs<PictureControl>(&window, kPositionIds[2 * q]), Qt::LeftButton);
  Save(window, out, "train_quiz_second.png");
  QTest::mouseClick(FindControlAs<QPushButton>(&window, kReviewButtonId), Qt::LeftButton);
  Save(window, out, "train_quiz_review.png");

  // Positions through the clipboard: the digit notation with honours 1z-7z
  // and dead tiles after "|", then a text that is no position. The keys are
  // shortcuts of the window, which takes them only while it is active: a
  // display without a window manager activates nothing by itself.
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) std::fprintf(stderr, "train_screenshots: the window is not active\n");
  QGuiApplication::clipboard()->setText(QStringLiteral("345m 567p 11z 222z 789s | 5p 7z"));
  QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
  Save(window, out, "train_pasted.png");
  QGuiApplication::clipboard()->setText(QStringLiteral("123m456p 89z"));
  QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
  Save(window, out, "train_paste_refused.png");

  // A ready hand: "AI计算" before a discard is picked says what to do; then
  // E and 8m picked, both lines ready with their winning tiles beside them,
  // and the analysis, whose chart says why the ready discards have no curve.
  window.LoadPositionText(QStringLiteral("2345678m456p789sE"), QStringLiteral("test"));
  QTest::mouseClick(FindControlAs<QPushButton>(&window, kComputeButtonId), Qt::LeftButton);
  Save(window, out, "train_compute_needs_discard.png");
  QTest::mouseClick(FindControlAs<PictureControl>(&window, kFirstHandSlotId + 13), Qt::LeftButton);
  QTest::mouseClick(FindControlAs<PictureControl>(&window, kFirstHandSlotId + 12), Qt::LeftButton);
  QTest::mouseClick(FindControlAs<QPushButton>(&window, kComputeButtonId), Qt::LeftButton);
  Save(window, out, "train_ready_line.png");
  QTest::mouseClick(FindControlAs<QPushButton>(&window, kAnalyseButtonId), Qt::LeftButton);
  if (AnalysisPanel* panel = window.analysisPanel()) {
    QTest::qWait(300);
    Save(*panel, out, "train_analysis_ready.png");
    panel->close();
  }

  // A record file that is no database: the window says so once, and the
  // file is left as it is.
  {
    std::ofstream(records / "damaged.db", std::ios::binary) << std::string(4096, 'x');
    CtrainDlg damaged(TrainEngines{*evaluator, *quiz, TestWorkers(), [seed] { return seed + 100; },
                                   records / "damaged.db"});
    damaged.show();
    QTest::qWait(200);
    Save(damaged, out, "train_record_off.png");
  }

  // A record another program holds in the middle of a write while this one
  // must migrate it: the record waits and is tried again on a timer.
  {
    const std::filesystem::path busyFile = records / "busy.db";
    velmora::records::StoreOpening writer =
        velmora::records::RecordStore::Open(busyFile, velmora::records::Migrations().first(2));
    if (writer.store) writer.store->Execute("BEGIN IMMEDIATE; INSERT INTO game_match (started_at, rules) VALUES ('x', '{}')");
    CtrainDlg busy(TrainEngines{*evaluator, *quiz, TestWorkers(), [seed] { return seed + 200; }, busyFile});
    busy.show();
    QTest::qWait(200);
    Save(busy, out, "train_record_busy.png");
  }

  // The About box, opened from the window's context menu entry.
  QTimer::singleShot(300, [&] {
    if (QWidget* about = QApplication::activeModalWidget()) {
      Save(*about, out, "train_about.png");
      about->close();
    }
  });
  window.aboutAction()->trigger();

  // The start-up box for a table file of the right length but the wrong
  // bytes, as the program shows it (the folder is an example).
  LoadResult damaged;
  damaged.problem = TableFileProblem::Damaged;
  damaged.folder = "/home/user/velmora";
  QMessageBox box(QMessageBox::Critical, QStringLiteral("train"), ui::TableFileMessage(damaged));
  box.show();
  QTest::qWait(100);
  Save(box, out, "train_damaged_tables.png");
  return 0;
}
