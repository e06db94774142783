#ifndef BREVALON_UI_ACCESSIBILITY_WINDOW_OPENING_WIN_H_
#define BREVALON_UI_ACCESSIBILITY_WINDOW_OPENING_WIN_H_

#include <QObject>

#include "ui/accessibility/uia_core_win.h"

class QEvent;
class QWidget;

namespace brevalon::accessibility {

// Tells UI Automation clients that a dialog or a menu has opened, each time
// it shows. Qt 6.4's bridge raises a window's opening only for a main
// window, and nothing for a dialog or a menu: a screen reader then meets a
// message's button without the message, and a menu's first item without
// the menu.
class WindowOpening : public QObject {
 public:
  // Watches `window`, a dialog or a menu, and goes with it.
  explicit WindowOpening(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Raise() const;

  QWidget* window_;
  UiaCore core_;
};

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_WINDOW_OPENING_WIN_H_
