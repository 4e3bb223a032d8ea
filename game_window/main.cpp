// zandor: the table game's window. Keeps train.ini in the user's data folder
// and reads trainss.dat from the working folder or where it was installed.
#include <QApplication>

#include "game_window/zandor_app.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  velmora::zandor::CZandorApp app;
  return app.InitInstance();
}
