#ifndef BREVALON_TESTS_UI_SUPPORT_WINDOW_FIXTURE_H_
#define BREVALON_TESTS_UI_SUPPORT_WINDOW_FIXTURE_H_

#include <QString>
#include <QWidget>
#include <Qt>
#include <memory>

#include "app/window_flow.h"
#include "tests/ui/support/message_recorder.h"
#include "ui/about_box.h"
#include "ui/calculator_window.h"

namespace brevalon::testing {

// A control of `window`, by its name.
template <typename T = QWidget>
T* ControlOf(const QWidget& window, const QString& name) {
  return window.findChild<T*>(name);
}

// Keys go to `window` as the keyboard sends them: to the control with the
// focus, or to an open menu or list, and not at all while a message is open.
void PressKeyIn(const QWidget& window, Qt::Key key,
                Qt::KeyboardModifiers modifiers = {});

// A fresh program for each window test: its window flow started as main
// starts it, every message box read and closed with OK, and everything
// deleted again at the end, on a quietened offscreen platform.
class WindowFixture {
 public:
  WindowFixture();
  ~WindowFixture();
  WindowFixture(const WindowFixture&) = delete;
  WindowFixture& operator=(const WindowFixture&) = delete;

  // The program's start, run until the calculator window has loaded behind
  // the greeting: the About box open, the calculator window hidden with its
  // first result.
  void Start();
  // The program's start up to the moment the About box has been shown: not
  // painted yet, and the calculator window not loaded.
  void ShowGreeting();
  // A click on the About box's OK.
  void PressOk();
  // OK in the greeting: the calculator window comes up active.
  void PassGreeting();
  // Deletes the windows and whatever else waits to be deleted.
  void End();

  CalculatorWindow* Calculator() const { return flow_->Calculator(); }
  AboutBox* About() const { return flow_->About(); }
  MessageRecorder& Messages() { return *messages_; }

  // The text a control of the calculator window shows: a label's caption,
  // a box's text or a list's current text.
  QString Text(const QString& name) const;

  // A control of the calculator window, by its name.
  template <typename T = QWidget>
  T* Control(const QString& name) const {
    return ControlOf<T>(*Calculator(), name);
  }

  // Keys go to the calculator window.
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
  // Types each character of `text` as its key: a carriage return is Enter,
  // a tab is Tab, and so on.
  void TypeText(const QString& text) const;
  // Replaces the text of the box with the focus by `text` through the
  // clipboard: Ctrl+A, then Ctrl+V.
  void Paste(const QString& text) const;

  // The mouse gestures say whether the window let them happen.
  // A click into the text field of the thickness or the power box; true
  // once that box has the focus.
  bool ClickInto(const QString& name) const;
  // A click on the arrow of the list `name`; true once its items show.
  bool OpenList(const QString& name) const;
  // A menu of the menu bar opened with its access key (Alt+`key`); true once
  // it shows.
  bool OpenMenu(Qt::Key key) const;
  // True once a list or menu shows and has the keyboard, as the user finds
  // it: the next key goes to it.
  static bool PopupHasKeyboard();
  // A click on the item `item` of the open list `name`; true once the list
  // has closed.
  bool ClickItem(const QString& name, const QString& item) const;
  // Both of the above.
  bool PickWithMouse(const QString& name, const QString& item) const;
  // True once the list `name` has closed and the calculator window has the
  // keyboard back, however the list was closed.
  bool ListClosed(const QString& name) const;

  // Deletes what was closed or ended and is waiting to be deleted.
  static void FlushDeletes();

 private:
  std::unique_ptr<WindowFlow> flow_;
  std::unique_ptr<MessageRecorder> messages_;
};

}  // namespace brevalon::testing

#endif  // BREVALON_TESTS_UI_SUPPORT_WINDOW_FIXTURE_H_
