#include <QApplication>

#include "app/application_setup.h"
#include "app/deferred_icon_style.h"
#include "app/window_flow.h"

#ifdef Q_OS_UNIX
#include "app/missing_wayland_plugin.h"
#endif

// The start is ordered for a quick first window: why each step comes where
// it does, what it buys and which test guards it is told in docs/start-up.md.
int main(int argc, char* argv[]) {
  // argc and argv carry only Qt's own platform options; the program reads
  // nothing of its own.
#ifdef Q_OS_UNIX
  // Wayland sessions exist on Unix desktops only.
  brevalon::ExplainMissingWaylandPlugin();
#endif
  QApplication application(argc, argv);
  QApplication::setStyle(new brevalon::DeferredIconStyle);
  brevalon::ApplyApplicationIdentity();
  brevalon::WindowFlow flow;
  flow.Start();
  return QApplication::exec();
}
