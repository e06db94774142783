#include "ui/accessibility/bridge_event_filter_win.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QAccessibleEvent>
#include <QGuiApplication>
#include <QWidget>

namespace brevalon::accessibility {
namespace {

// The bridge reads the window's state as it raises: a window that counts
// as active without the focus is losing it.
bool IsFalseOpening(QAccessibleEvent* event) {
  if (event->type() != QAccessible::StateChanged ||
      !static_cast<QAccessibleStateChangeEvent*>(event)
           ->changedStates()
           .active) {
    return false;
  }
  const QAccessibleInterface* accessible = event->accessibleInterface();
  const auto* window = qobject_cast<const QWidget*>(event->object());
  return accessible->role() == QAccessible::Window && window != nullptr &&
         accessible->state().active &&
         window->windowHandle() != QGuiApplication::focusWindow();
}

// Qt hands an event to an installed handler instead of to the platform's
// bridge, and offers no public way on to the bridge.
void PassTrueEvents(QAccessibleEvent* event) {
  if (IsFalseOpening(event)) return;
  QPlatformIntegration* platform =
      QGuiApplicationPrivate::platformIntegration();
  QPlatformAccessibility* bridge =
      platform == nullptr ? nullptr : platform->accessibility();
  if (bridge != nullptr) bridge->notifyAccessibilityUpdate(event);
}

}  // namespace

// Qt keeps one handler, the one installed last: installed once, the filter
// leaves in place whatever is installed after it (as a test's recorder of
// the events).
void FilterBridgeEvents() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installUpdateHandler(&PassTrueEvents);
}

}  // namespace brevalon::accessibility
