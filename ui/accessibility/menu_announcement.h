#ifndef BREVALON_UI_ACCESSIBILITY_MENU_ANNOUNCEMENT_H_
#define BREVALON_UI_ACCESSIBILITY_MENU_ANNOUNCEMENT_H_

#include <QAccessible>

class QMenu;

namespace brevalon::accessibility {

class Notification;

// Announces a menu by its name as it opens: "Help menu".
//
// Qt's AT-SPI bridge reports a menu as a popup menu, a role the screen
// reader of Debian 12 (Orca 43) never names as the focus enters it, so
// opening a menu said its first item alone ("About."), where a menu of a
// GTK program says "Help menu.". The focus stays where Qt puts it.
class MenuAnnouncement {
 public:
  // Announces `menu` each time it opens, for as long as the menu lives.
  static void AnnounceWhenOpened(QMenu* menu);

  explicit MenuAnnouncement(QMenu* menu);
  ~MenuAnnouncement();
  MenuAnnouncement(const MenuAnnouncement&) = delete;
  MenuAnnouncement& operator=(const MenuAnnouncement&) = delete;

 private:
  void Announce();

  QMenu* menu_;
  // Owned through Qt's registry of accessibles, which hands it out by
  // `notification_id_`.
  Notification* notification_;
  QAccessible::Id notification_id_;
};

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_MENU_ANNOUNCEMENT_H_
