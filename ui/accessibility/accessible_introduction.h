#ifndef BREVALON_UI_ACCESSIBILITY_ACCESSIBLE_INTRODUCTION_H_
#define BREVALON_UI_ACCESSIBILITY_ACCESSIBLE_INTRODUCTION_H_

#include <QObject>

class QEvent;
class QWidget;

namespace brevalon::accessibility {

// Has screen readers meet a window's controls afresh each time the window
// shows.
//
// A screen reader keeps what it learns of each control until it is told
// otherwise, and it learns of a window's controls while the window is set up
// out of sight, when they are neither visible nor showing. Qt's AT-SPI
// bridge tells it that each control is showing once the window shows, but
// never that it is visible again, so the reader's review of the window would
// pass over every control. Introduced afresh, under new identities, the
// controls are asked for everything anew.
class AccessibleIntroduction : public QObject {
 public:
  // Watches `window`, which owns it.
  explicit AccessibleIntroduction(QWidget* window);

  // Drops what Qt's registry of accessibles holds for `control`, which
  // makes a new one, under a new identity, when assistive technology next
  // asks.
  static void IntroduceAfresh(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Introduces each of the window's controls afresh.
  void IntroduceControlsAfresh() const;

  QWidget* window_;
};

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_ACCESSIBLE_INTRODUCTION_H_
