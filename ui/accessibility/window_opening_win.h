#ifndef BREVALON_UI_ACCESSIBILITY_WINDOW_OPENING_WIN_H_
#define BREVALON_UI_ACCESSIBILITY_WINDOW_OPENING_WIN_H_

class QWidget;

namespace brevalon::accessibility {

// Has UI Automation clients told that `window`, a dialog or a menu, has
// opened, each time it shows: Window Opened for a dialog, Menu Opened for a
// menu, as Windows' own dialogs and menus raise them. Qt's bridge raises a
// window's opening for a main window only, and nothing for a dialog or a
// menu (Qt 6.4 and 6.8 alike): a screen reader then meets a message's button
// without the message, and a menu's first item without the menu.
void RaiseOpeningWhenShown(QWidget* window);

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_WINDOW_OPENING_WIN_H_
