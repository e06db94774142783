#include "app/end_application.h"

#include <QApplication>
#include <QWidget>

namespace brevalon {

void EndApplication() {
  // Leave the event loop first: nothing queued behind this call runs, and a
  // modal loop a handler might still try to open returns at once.
  QCoreApplication::exit(0);
  // Hidden rather than closed: a close event is a handler of the window it
  // goes to (a dialog, for one, treats it as Cancel), and closing the windows
  // one by one could let one of them bring another back.
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget* window : windows) window->hide();
  for (QWidget* window : windows) {
    if (window->testAttribute(Qt::WA_DeleteOnClose)) window->deleteLater();
  }
}

}  // namespace brevalon
