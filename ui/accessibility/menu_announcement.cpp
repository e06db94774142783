#include "ui/accessibility/menu_announcement.h"

#include <QEvent>
#include <QMenu>
#include <QString>

#include "ui/accessibility/notification.h"

namespace brevalon::accessibility {

MenuAnnouncement::MenuAnnouncement(QMenu* menu)
    : QObject(menu),
      menu_(menu),
      notification_(new Notification(menu)),
      notification_id_(
          QAccessible::registerAccessibleInterface(notification_)) {
  menu->installEventFilter(this);
}

// Qt's registry deletes an accessible along with the object it stands for;
// the notification stands for none.
MenuAnnouncement::~MenuAnnouncement() {
  QAccessible::deleteAccessibleInterface(notification_id_);
}

// The menu shows before Qt puts the focus on its first item, so a screen
// reader says which menu opened, then the item.
bool MenuAnnouncement::eventFilter(QObject* watched, QEvent* event) {
  if (watched == menu_ && event->type() == QEvent::Show &&
      QAccessible::isActive()) {
    notification_->Tell(menu_->accessibleName() + " menu");
    notification_->Announce();
  }
  return false;
}

}  // namespace brevalon::accessibility
