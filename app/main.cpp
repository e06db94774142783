#include <QApplication>

#include "app/application_setup.h"
#include "app/deferred_icon_style.h"
#include "app/window_flow.h"

// The start is ordered for a quick first window: why each step comes where
// it does, what it buys and which test guards it is told in docs/start-up.md.
int main(int argc, char* argv[]) {
  // argc and argv carry only Qt's own platform options; the program reads
  // nothing of its own.
  QApplication application(argc, argv);
  QApplication::setStyle(new brevalon::DeferredIconStyle);
  brevalon::ApplyApplicationIdentity();
  brevalon::WindowFlow flow;
  flow.Start();
  return QApplication::exec();
}
