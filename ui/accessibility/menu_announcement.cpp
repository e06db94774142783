#include "ui/accessibility/menu_announcement.h"

#include <QMenu>
#include <QString>
#include <memory>

#include "ui/accessibility/notification.h"
#include "ui/accessibility/opening_watcher.h"

namespace brevalon::accessibility {

// The watcher goes with the menu, and the announcement with the watcher.
void MenuAnnouncement::AnnounceWhenOpened(QMenu* menu) {
  auto announcement = std::make_shared<MenuAnnouncement>(menu);
  new OpeningWatcher(menu, [announcement] { announcement->Announce(); });
}

MenuAnnouncement::MenuAnnouncement(QMenu* menu)
    : menu_(menu),
      notification_(new Notification(menu)),
      notification_id_(
          QAccessible::registerAccessibleInterface(notification_)) {}

// Qt's registry deletes an accessible along with the object it stands for;
// the notification stands for none.
MenuAnnouncement::~MenuAnnouncement() {
  QAccessible::deleteAccessibleInterface(notification_id_);
}

// The menu shows before Qt puts the focus on its first item, so a screen
// reader says which menu opened, then the item.
void MenuAnnouncement::Announce() {
  if (!QAccessible::isActive()) return;
  notification_->Tell(menu_->accessibleName() + " menu");
  notification_->Announce();
}

}  // namespace brevalon::accessibility
