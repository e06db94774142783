#include "tests/ui/support/window_activation.h"

#include <QApplication>
#include <QLatin1String>
#include <QTest>
#include <QWidget>

namespace brevalon::testing {

bool ProgramActivatesWindows() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The application's active window rather than isActiveWindow(), which asks
// the platform too: on Wayland that knows of an activation before the
// application has moved the focus into the window. And the window with the
// keyboard as well, which can still be a list or menu just closed while the
// application keeps the window it belongs to active.
bool WaitUntilActive(const QWidget* window) {
  return QTest::qWaitFor([window] {
    return QApplication::activeWindow() == window &&
           QGuiApplication::focusWindow() == window->windowHandle();
  });
}

}  // namespace brevalon::testing
