// Loaded into a Qt Widgets program with LD_PRELOAD, so that the program
// itself is timed exactly as it ships. Once the first top-level window's
// first paint has reached the screen it notes the monotonic clock and the
// peak resident memory (VmHWM). It then posts a key to that window, as if
// the user pressed one right then, and notes how long the key waited for the
// work queued ahead of it; while keys keep finding work ahead of them it
// posts another, so the longest wait is the longest stretch the program kept
// its user waiting. The first key that finds nothing ahead of it ends the
// run: the peak memory is noted again, the figures go to the start-up timer
// (see start_up_report.h) and the program ends.
//
// With BREVALON_BENCH_STOP_AT_PAINT set the process ends on the spot
// instead, so that an instruction counter sees the start up to the first
// paint and nothing after it.

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/start_up_report.h"

namespace {

using brevalon::bench::MonotonicNanoseconds;
using brevalon::bench::StartUpReport;

// The process's peak resident memory so far, in KiB; 0 if unreadable.
long PeakResidentKib() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return 0;
  long kib = 0;
  char line[256];
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) {
      kib = std::strtol(line + 6, nullptr, 10);
      break;
    }
  }
  std::fclose(status);
  return kib;
}

// Posted to the hook itself, ahead of everything else waiting, from inside
// the first paint: delivered once the paint has been flushed and the event
// loop runs again.
constexpr QEvent::Type kPainted = QEvent::User;
// Posted the same way once a key has been delivered, so that the next key is
// posted after everything that key's delivery set off.
constexpr QEvent::Type kKeyDelivered =
    static_cast<QEvent::Type>(QEvent::User + 1);

class FirstPaintHook : public QObject {
 public:
  FirstPaintHook() : QObject(QCoreApplication::instance()) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void customEvent(QEvent* event) override;

 private:
  void Painted();
  void PostKey();
  void KeyArrived();
  void KeyDelivered();
  void End();

  bool paint_seen_ = false;
  QPointer<QWindow> window_;
  StartUpReport report_{0, 0, -1, 0, 0};
  // The key on its way to the window; compared, never dereferenced.
  const QEvent* key_ = nullptr;
  long long key_posted_ns_ = 0;
  // Whether anything but the key was delivered while it waited.
  bool busy_while_waiting_ = false;
  bool last_key_waited_for_work_ = false;
};

bool FirstPaintHook::eventFilter(QObject* watched, QEvent* event) {
  if (key_ != nullptr) {
    if (event == key_) {
      KeyArrived();
    } else {
      busy_while_waiting_ = true;
    }
  }
  if (!paint_seen_ && event->type() == QEvent::Paint &&
      watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
    paint_seen_ = true;
    window_ = static_cast<QWidget*>(watched)->windowHandle();
    QCoreApplication::postEvent(this, new QEvent(kPainted),
                                Qt::HighEventPriority);
  }
  return false;
}

void FirstPaintHook::customEvent(QEvent* event) {
  if (event->type() == kPainted) Painted();
  if (event->type() == kKeyDelivered) KeyDelivered();
}

void FirstPaintHook::Painted() {
  report_.painted_ns = MonotonicNanoseconds();
  report_.paint_peak_kib = PeakResidentKib();
  if (std::getenv("BREVALON_BENCH_STOP_AT_PAINT") != nullptr) _exit(0);
  PostKey();
}

// A press of Shift alone, which no window acts on, queued behind whatever
// the program has queued so far, as a key the user pressed right now would
// wait behind it.
void FirstPaintHook::PostKey() {
  if (window_.isNull()) return End();
  auto* key = new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
  key_ = key;
  busy_while_waiting_ = false;
  key_posted_ns_ = MonotonicNanoseconds();
  QCoreApplication::postEvent(window_, key);
}

void FirstPaintHook::KeyArrived() {
  const long long wait = MonotonicNanoseconds() - key_posted_ns_;
  key_ = nullptr;
  if (report_.first_key_wait_ns < 0) report_.first_key_wait_ns = wait;
  report_.longest_key_wait_ns = std::max(report_.longest_key_wait_ns, wait);
  last_key_waited_for_work_ = busy_while_waiting_;
  QCoreApplication::postEvent(this, new QEvent(kKeyDelivered),
                              Qt::HighEventPriority);
}

void FirstPaintHook::KeyDelivered() {
  if (last_key_waited_for_work_) {
    PostKey();
  } else {
    End();
  }
}

void FirstPaintHook::End() {
  QCoreApplication::instance()->removeEventFilter(this);
  report_.run_peak_kib = PeakResidentKib();
  if (const char* fd = std::getenv(brevalon::bench::kReportFdVariable)) {
    const std::string line = Format(report_);
    if (write(std::atoi(fd), line.data(), line.size()) < 0) {
      std::perror("first paint report");
    }
  }
  QCoreApplication::exit(0);
}

void InstallHook() { new FirstPaintHook; }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallHook)
