// train: the training tool's window. Reads trainss.dat from the working
// folder or where it was installed.
//
//   train [--chow] [--no-discard-win] [--wild C|P] [HAND]
//
// HAND: a position to open with, as Ctrl+V takes it ("123p456s789m1122z|5p";
// spaces allowed); the switches set the rules (train/start_arguments.h).
#include <QApplication>
#include <QStringList>
#include <iostream>
#include <string>
#include <vector>

#include "train/start_arguments.h"
#include "train/train_app.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QStringList words = application.arguments();
  words.removeFirst();
  std::vector<std::string> arguments;
  for (const QString& word : words) arguments.push_back(word.toStdString());
  velmora::train::StartArguments start = velmora::train::ParseStartArguments(arguments);
  if (!start.ok) {
    std::cerr << "train: " << start.error << std::endl;
    return 2;
  }
  velmora::train::CtrainApp app;
  app.SetStartArguments(std::move(start));
  return app.InitInstance();
}
