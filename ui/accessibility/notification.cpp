#include "ui/accessibility/notification.h"

#include <QAccessibleEvent>

namespace brevalon::accessibility {

Notification::Notification(QObject* owner) : owner_(owner) {}

void Notification::Tell(const QString& news) {
  news_ = news;
  told_ = true;
  QAccessibleEvent renamed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
}

// Showing is the event screen readers present a notification on; the
// notification itself is showing all along, as its owner is.
void Notification::Announce() {
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

bool Notification::isValid() const {
  const QAccessibleInterface* owner = parent();
  return owner != nullptr && owner->isValid();
}

QAccessibleInterface* Notification::parent() const {
  return owner_.isNull() ? nullptr
                         : QAccessible::queryAccessibleInterface(owner_);
}

QWindow* Notification::window() const {
  const QAccessibleInterface* owner = parent();
  return owner == nullptr ? nullptr : owner->window();
}

QString Notification::text(QAccessible::Text type) const {
  if (type != QAccessible::Name) return {};
  if (told_) return news_;
  const QAccessibleInterface* owner = parent();
  return owner == nullptr ? QString() : owner->text(QAccessible::Name);
}

// No box of its own, so assistive technology finds no place on the screen
// for it: a review of the screen reads the text where the owner shows it.
QRect Notification::rect() const { return {}; }

QAccessible::State Notification::state() const {
  QAccessible::State state;
  const QAccessibleInterface* owner = parent();
  if (owner == nullptr) {
    state.invisible = true;
    return state;
  }
  const QAccessible::State of_owner = owner->state();
  state.invisible = of_owner.invisible;
  state.offscreen = of_owner.offscreen;
  return state;
}

}  // namespace brevalon::accessibility
