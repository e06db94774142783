/*
 * Installs an event filter on the application so that it sees every event delivered, and waits for
 * the first paint of a top-level window. It then queues a report that prints the monotonic clock
 * in nanoseconds and ends the event loop.
 */
#include "bench/first_paint_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace brevalon::bench {

FirstPaintProbe::FirstPaintProbe(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
  if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow()) {
    // Set first, so that later paints never queue a second report.
    seen_ = true;
    // Queued, so it runs once the paint has reached the window's surface.
    QTimer::singleShot(0, this, &FirstPaintProbe::ReportAndQuit);
  }
  // Returning false lets every event go on to its receiver unchanged.
  return false;
}

void FirstPaintProbe::ReportAndQuit() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("%lld\n",
              static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stdout);
  QCoreApplication::exit(0);
}

}  // namespace brevalon::bench
