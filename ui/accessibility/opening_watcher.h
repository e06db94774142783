#ifndef BREVALON_UI_ACCESSIBILITY_OPENING_WATCHER_H_
#define BREVALON_UI_ACCESSIBILITY_OPENING_WATCHER_H_

#include <QEvent>
#include <QObject>
#include <functional>

class QWidget;

namespace brevalon::accessibility {

// Acts each time a widget (a window, a menu) opens, while assistive
// technology listens: as it shows, before the focus moves into it, or as it
// is activated, where what is told must wait until a screen reader has met
// the window (a program's first window shows before the AT-SPI bridge
// listens).
class OpeningWatcher : public QObject {
 public:
  // Watches `widget`, which owns the watcher, and calls `act` as it shows,
  // or, where `on` says so, as it is activated.
  OpeningWatcher(QWidget* widget, std::function<void()> act,
                 QEvent::Type on = QEvent::Show);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* widget_;
  std::function<void()> act_;
  QEvent::Type on_;
};

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_OPENING_WATCHER_H_
