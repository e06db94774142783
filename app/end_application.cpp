#include "app/end_application.h"

#include <QApplication>

namespace brevalon {

void EndApplication() {
  // The windows have no handlers for their closing, so closing them runs none
  // of the program's code; leaving the event loop then ends the process.
  QApplication::closeAllWindows();
  QCoreApplication::exit(0);
}

}  // namespace brevalon
