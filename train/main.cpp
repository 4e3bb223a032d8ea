// train: the training tool's window. Reads trainss.dat from the working
// folder or where it was installed.
//
//   train [HAND]   HAND: a position to open with, as Ctrl+V takes it
//                  ("123p456s789m1122z|5p"; spaces allowed)
#include <QApplication>
#include <QStringList>

#include "train/train_app.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  velmora::train::CtrainApp app;
  QStringList words = application.arguments();
  words.removeFirst();
  if (!words.isEmpty()) app.SetStartPosition(words.join(QLatin1Char(' ')).toStdString());
  return app.InitInstance();
}
