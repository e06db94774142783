// A huge paste into each of the calculator's boxes, the way a user makes it:
// the whole program started as main starts it, OK in the greeting, 5 MB of
// digits on the clipboard, a click into the box, Ctrl+A and Ctrl+V. Then it
// times the Enter presses that follow, each until its repaint is done, and
// measures the CPU the program spends idling for 5 s with that box focused
// and its cursor blinking.
//
// The cursor's repaints cost what they cost only where they reach a real
// window surface, so run it on the user's kind of display (an X server; Xvfb
// will do) rather than on the offscreen platform.

#include <time.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/application_setup.h"
#include "app/window_flow.h"
#include "ui/about_box.h"
#include "ui/calculator_window.h"

namespace {

constexpr qsizetype kPasteChars = 5'000'000;
constexpr int kEnterPresses = 5;
constexpr int kIdleMilliseconds = 5000;
constexpr double kEnterGoalMs = 30;
constexpr double kIdleGoalPercent = 2;

struct Box {
  const char* name;
  // A number the box accepts, padded with zeros to the paste's length, so
  // every Enter computes a full result.
  const char* number;
};

struct Figures {
  qsizetype kept_chars = 0;
  double median_enter_ms = 0;
  double slowest_enter_ms = 0;
  double idle_cpu_percent = 0;
};

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) +
         static_cast<double>(now.tv_nsec) / 1e9;
}

// Runs the event loop as the idle program does: nothing but timers and the
// window system wake it.
void Idle(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

QLineEdit* EditOf(brevalon::CalculatorWindow& calculator, const char* name) {
  QWidget* control = calculator.findChild<QWidget*>(name);
  if (auto* list = qobject_cast<QComboBox*>(control)) return list->lineEdit();
  return qobject_cast<QLineEdit*>(control);
}

void Paste(QWindow* window, QLineEdit* edit, const Box& box) {
  QString text = QString::fromLatin1(box.number);
  text.append(QString(kPasteChars - text.size(), '0'));
  QGuiApplication::clipboard()->setText(text);
  QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
  Idle(200);
}

// Each press until the window has handled it and repainted what changed.
std::vector<double> TimeEnters(QWindow* window) {
  std::vector<double> times;
  for (int press = 0; press < kEnterPresses; ++press) {
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(window, Qt::Key_Return);
    QCoreApplication::processEvents();
    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    Idle(50);
  }
  std::sort(times.begin(), times.end());
  return times;
}

Figures Measure(brevalon::CalculatorWindow& calculator, const Box& box) {
  QWindow* window = calculator.windowHandle();
  QLineEdit* edit = EditOf(calculator, box.name);
  Paste(window, edit, box);

  Figures figures;
  figures.kept_chars = edit->text().size();
  const std::vector<double> enters = TimeEnters(window);
  figures.median_enter_ms = enters[enters.size() / 2];
  figures.slowest_enter_ms = enters.back();

  const double cpu_before = ProcessCpuSeconds();
  Idle(kIdleMilliseconds);
  const double cpu_seconds = ProcessCpuSeconds() - cpu_before;
  figures.idle_cpu_percent = 100 * cpu_seconds / (kIdleMilliseconds / 1000.0);
  return figures;
}

const char* Verdict(const Figures& figures) {
  const bool within = figures.slowest_enter_ms < kEnterGoalMs &&
                      figures.idle_cpu_percent < kIdleGoalPercent;
  return within ? "within goals" : "OVER GOAL";
}

void Report(const Box& box, const Figures& figures) {
  std::printf("%-13s %11lld %11lld %10.1f %10.1f %9.2f   %s\n", box.name,
              static_cast<long long>(kPasteChars),
              static_cast<long long>(figures.kept_chars),
              figures.median_enter_ms, figures.slowest_enter_ms,
              figures.idle_cpu_percent, Verdict(figures));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  brevalon::ApplyApplicationIdentity();
  brevalon::WindowFlow flow;
  flow.Start();
  QTest::mouseClick(flow.About()->findChild<QPushButton*>("cmdOK"),
                    Qt::LeftButton);
  brevalon::CalculatorWindow* calculator = flow.Calculator();
  if (!QTest::qWaitForWindowActive(calculator)) {
    std::fprintf(stderr, "the calculator window never became active\n");
    return 1;
  }

  std::printf(
      "platform: %s; goals: Enter under %.0f ms, idle CPU under %.0f%%"
      " of a core\n",
      qPrintable(QGuiApplication::platformName()), kEnterGoalMs,
      kIdleGoalPercent);
  std::printf("%-13s %11s %11s %10s %10s %9s\n", "box", "pasted", "kept",
              "Enter ms", "slowest", "idle CPU%");
  for (const Box& box :
       {Box{"txtThickness", "0.010"}, Box{"cboPower", "240."}}) {
    Report(box, Measure(*calculator, box));
  }
  return 0;
}
