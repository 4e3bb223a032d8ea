// zandor: the table game's window. Reads trainss.dat and train.ini from the
// current working directory.
#include <QApplication>

#include "game_window/zandor_app.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  velmora::zandor::CZandorApp app;
  return app.InitInstance();
}
