#include "ui/accessibility/status_notification.h"

#include <QAccessibleEvent>

namespace brevalon::accessibility {

StatusNotification::StatusNotification(QAccessibleInterface* status)
    : status_(status) {}

// Showing is the event screen readers present a notification on; the
// notification itself is showing all along, as its status is.
void StatusNotification::Announce() {
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

bool StatusNotification::isValid() const { return status_->isValid(); }

QWindow* StatusNotification::window() const { return status_->window(); }

QString StatusNotification::text(QAccessible::Text type) const {
  if (type == QAccessible::Name) return status_->text(QAccessible::Name);
  return {};
}

// No box of its own, so assistive technology finds no place on the screen
// for it: a review of the screen reads the text where the status shows it.
QRect StatusNotification::rect() const { return {}; }

QAccessible::State StatusNotification::state() const {
  const QAccessible::State of_status = status_->state();
  QAccessible::State state;
  state.invisible = of_status.invisible;
  state.offscreen = of_status.offscreen;
  return state;
}

}  // namespace brevalon::accessibility
