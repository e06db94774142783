// Drives the real calculator window, started through the window flow as main
// starts it, on Qt's offscreen platform, with a sequence of user actions
// decoded from each input (fuzz/action_reader.h): choosing a material or a
// power value, typing or pasting a power or a thickness, Enter, Tab,
// Shift+Tab, the arrow keys, Escape, Help, About and its OK. Every message
// is answered at once. After every event the window's state is checked
// (fuzz/window_checks.h). Each input starts a fresh program
// (fuzz/window_session.h).
//
// At exit it prints how many inputs, actions and events it drove.

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/action_reader.h"
#include "fuzz/window_session.h"

namespace {

long long inputs = 0;
long long actions = 0;
long long events = 0;

void PrintTotals() {
  std::fprintf(stderr,
               "window fuzzer: %lld inputs, %lld actions, %lld events\n",
               inputs, actions, events);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Qt sees the program's name only; the options are the fuzzer's.
  static int qt_argc = 1;
  static char* qt_argv[] = {(*argv)[0], nullptr};
  static QApplication* const application = new QApplication(qt_argc, qt_argv);
  (void)application;
  std::atexit(PrintTotals);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  brevalon::fuzz::WindowSession session;
  brevalon::fuzz::ActionReader reader({data, size});
  while (const auto action = reader.Next()) session.Perform(*action);
  ++inputs;
  actions += session.Actions();
  events += session.Events();
  return 0;
}
