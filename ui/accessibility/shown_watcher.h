#ifndef BREVALON_UI_ACCESSIBILITY_SHOWN_WATCHER_H_
#define BREVALON_UI_ACCESSIBILITY_SHOWN_WATCHER_H_

#include <QObject>
#include <functional>

class QEvent;
class QWidget;

namespace brevalon::accessibility {

// Acts each time a widget (a window, a menu) shows, while assistive
// technology listens: the moment to tell a screen reader that it opened,
// before the focus moves into it.
class ShownWatcher : public QObject {
 public:
  // Watches `widget`, which owns the watcher, and calls `act` as it shows.
  ShownWatcher(QWidget* widget, std::function<void()> act);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* widget_;
  std::function<void()> act_;
};

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_SHOWN_WATCHER_H_
