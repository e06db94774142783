#include <QApplication>

#include "app/application_setup.h"
#include "app/window_flow.h"

int main(int argc, char* argv[]) {
  // argc and argv carry only Qt's own platform options; the program reads
  // nothing of its own.
  QApplication application(argc, argv);
  brevalon::ApplyApplicationIdentity();
  brevalon::WindowFlow flow;
  flow.Start();
  return QApplication::exec();
}
