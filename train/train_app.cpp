#include "train/train_app.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QSettings>
#include <QString>
#include <memory>

#include "analysis/quiz.h"
#include "engine/hand_shape_tables.h"
#include "engine/hand_value.h"
#include "engine/worker_pool.h"
#include "train/position_text.h"
#include "train/train_dialog.h"
#include "ui/language.h"
#include "ui/table_file_message.h"

namespace velmora::train {

int CtrainApp::InitInstance() {
  // The program's settings, where the desktop keeps every program's
  // (~/.config/Velmora/train.conf); train.ini is the game's statistics.
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velmora"), QStringLiteral("train"));
  ui::InstallLanguage(ui::StartupLanguage(ui::SavedLanguage(settings)));
  HandShapeTables tables;
  const LoadResult loaded =
      tableFolder_.empty() ? LoadHandShapeTables(tables) : LoadHandShapeTables(tables, tableFolder_);
  if (!loaded.ok) {
    // Without the tables every hand would look incomplete: say so and stop,
    // rather than leave silently with a status that reports success.
    errors_ << loaded.message << std::endl;
    QMessageBox::critical(nullptr, QStringLiteral("train"), ui::TableFileMessage(loaded));
    return 1;
  }
  // Allocated once: the compute command's 800,000 rows and the quiz's six
  // blocks live as long as the window.
  auto evaluator = std::make_unique<HandValueEvaluator>(tables);
  auto quiz = std::make_unique<QuizEngine>(tables);
  WorkerPool workers;  // the program's one pool, a worker a processor
  CtrainDlg window(TrainEngines{*evaluator, *quiz, workers, [] { return Random::ClockSeed(); },
                                recordFile_});
  window.SetSettings(&settings);
  window.SetRules(start_.chowAllowed, start_.discardWinAllowed, start_.wild);
  if (!start_.position.empty() &&
      !window.LoadPositionText(QString::fromStdString(start_.position), QCoreApplication::translate("TrainApp", "命令行")))
    errors_ << "train: the command line holds no position: " << ParsePositionText(start_.position).error
            << std::endl;
  else if (start_.view)
    window.SetSeatView(*start_.view);
  window.exec();
  return 0;
}

}  // namespace velmora::train
