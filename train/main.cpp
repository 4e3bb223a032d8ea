// train: the training tool's window. Reads trainss.dat from the working
// folder or where it was installed.
#include <QApplication>

#include "train/train_app.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  velmora::train::CtrainApp app;
  return app.InitInstance();
}
