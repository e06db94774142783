#include "ui/accessibility/bare_choice_filter_win.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QAccessibleEvent>

#include "ui/accessibility/choice_accessible.h"

namespace brevalon::accessibility {
namespace {

// Qt hands an event to an installed handler instead of to the platform's
// bridge, and offers no public way on to the bridge.
void PassAllButBareChoices(QAccessibleEvent* event) {
  if (event->type() == QAccessible::ValueChanged &&
      dynamic_cast<ChoiceAccessible*>(event->accessibleInterface()) !=
          nullptr) {
    return;
  }
  QPlatformIntegration* platform =
      QGuiApplicationPrivate::platformIntegration();
  QPlatformAccessibility* bridge =
      platform == nullptr ? nullptr : platform->accessibility();
  if (bridge != nullptr) bridge->notifyAccessibilityUpdate(event);
}

}  // namespace

void FilterBareChoiceAnnouncements() {
  QAccessible::installUpdateHandler(&PassAllButBareChoices);
}

}  // namespace brevalon::accessibility
