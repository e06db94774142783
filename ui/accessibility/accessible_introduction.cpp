#include "ui/accessibility/accessible_introduction.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace brevalon::accessibility {

AccessibleIntroduction::AccessibleIntroduction(QWidget* window)
    : QObject(window), window_(window) {
  window->installEventFilter(this);
}

// The window's show event comes after its controls have been shown, and
// before the window is mapped and takes the focus: assistive technology
// hears of the focus under the new identities.
bool AccessibleIntroduction::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Show &&
      QAccessible::isActive()) {
    IntroduceControlsAfresh();
  }
  return false;
}

// The window itself keeps its identity, by which the application lists it;
// its state is asked for on every show, and Qt tells its activation.
void AccessibleIntroduction::IntroduceControlsAfresh() const {
  for (QWidget* control : window_->findChildren<QWidget*>()) {
    IntroduceAfresh(control);
  }
}

void AccessibleIntroduction::IntroduceAfresh(QWidget* control) {
  QAccessibleInterface* known = QAccessible::queryAccessibleInterface(control);
  if (known != nullptr) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
  }
}

}  // namespace brevalon::accessibility
