#ifndef BREVALON_UI_ACCESSIBILITY_MENU_ANNOUNCEMENT_H_
#define BREVALON_UI_ACCESSIBILITY_MENU_ANNOUNCEMENT_H_

#include <QAccessible>
#include <QObject>

class QEvent;
class QMenu;

namespace brevalon::accessibility {

class Notification;

// Announces a menu by its name as it opens: "Help menu".
//
// Qt's AT-SPI bridge reports a menu as a popup menu, a role the screen
// reader of Debian 12 (Orca 43) never names as the focus enters it, so
// opening a menu said its first item alone ("About."), where a menu of a
// GTK program says "Help menu.". The focus stays where Qt puts it.
class MenuAnnouncement : public QObject {
 public:
  // Watches `menu`, which owns it.
  explicit MenuAnnouncement(QMenu* menu);
  ~MenuAnnouncement() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMenu* menu_;
  // Owned through Qt's registry of accessibles, which hands it out by
  // `notification_id_`.
  Notification* notification_;
  QAccessible::Id notification_id_;
};

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_MENU_ANNOUNCEMENT_H_
