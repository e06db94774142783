#ifndef BREVALON_UI_ACCESSIBILITY_SHOWN_WATCHER_H_
#define BREVALON_UI_ACCESSIBILITY_SHOWN_WATCHER_H_

#include <QEvent>
#include <QObject>
#include <functional>

class QWidget;

namespace brevalon::accessibility {

// Acts each time a widget (a window, a menu) shows, while assistive
// technology listens: the moment to tell a screen reader that it opened,
// before the focus moves into it.
class ShownWatcher : public QObject {
 public:
  // Watches `widget`, which owns the watcher, and calls `act` as it shows,
  // or, where `on` says so, as it is activated.
  ShownWatcher(QWidget* widget, std::function<void()> act,
               QEvent::Type on = QEvent::Show);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* widget_;
  std::function<void()> act_;
  QEvent::Type on_;
};

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_SHOWN_WATCHER_H_
