// The calculator's own start, as its main performs it, with the probe that
// reports the first painted window.

#include <QApplication>

#include "app/application_setup.h"
#include "app/window_flow.h"
#include "bench/first_paint_probe.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  brevalon::bench::FirstPaintProbe probe;
  brevalon::ApplyApplicationIdentity();
  brevalon::WindowFlow flow;
  flow.Start();
  return QApplication::exec();
}
