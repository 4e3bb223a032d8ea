// Drives the training window through its three typical screens and saves
// each as a PNG: the window at start, an edited position with both picked
// discards computed, a quiz search in progress, an answered quiz and the
// About box.
//
//   train_screenshots OUTDIR TABLEFILE [--quiz-rows N] [--seed S]
//
// The clicks are real mouse events on the controls, so the pictures show
// what a user's clicks produce.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/hand_shape_tables.h"
#include "engine/hand_value.h"
#include "train/control_ids.h"
#include "train/control_lookup.h"
#include "train/core/quiz.h"
#include "train/train_dialog.h"
#include "ui/table_file_message.h"

using namespace velmora;
using namespace velmora::train;

namespace {

PictureControl* PaletteTile(const CtrainDlg& window, TileCode kind) {
  for (const PaletteEntry& entry : kPalette)
    if (entry.kind == kind) return FindControlAs<PictureControl>(&window, entry.id);
  return nullptr;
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
  CtrainDlg window(TrainEngines{*evaluator, *quiz, &WorkerPool::Shared(), [seed] { return seed; }});
  window.show();
  QTest::qWait(300);
  Save(window, out, "train_start.png");

  // 1 3 5 6 8 dots, 2 7 bamboo, 1 2 3 6 7 8 9 characters; two 4 dots and a
  // 7 of dots dead; discards 2 and 7 of bamboo; chow allowed.
  for (TileCode kind : {1, 3, 5, 6, 8, 12, 17, 21, 22, 23, 26, 27, 28, 29}) {
    QTest::mouseClick(PaletteTile(window, kind), Qt::LeftButton);
    // A lone click counts once the desktop's double-click interval is over.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 60);
  }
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

  bool searchingShot = false;
  window.SetEvaluationHook([&] {
    // Once the first problem has been judged the progress text counts them.
    if (searchingShot || !window.controls().progressText->text().contains(QStringLiteral("已评"))) return;
    searchingShot = true;
    Save(window, out, "train_quiz_searching.png");
  });
  QTest::mouseClick(FindControlAs<QPushButton>(&window, kQuizButtonId), Qt::LeftButton);
  window.SetEvaluationHook({});
  // Answer wrong first when the best choice is not the first one.
  const int wrong = (window.editor().choices()[0] & kBestChoiceFlag) ? 3 : 1;
  QTest::mouseClick(FindControlAs<PictureControl>(&window, kPositionIds[wrong - 1]), Qt::LeftButton);
  Save(window, out, "train_quiz_answered.png");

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
