#ifndef BREVALON_UI_ACCESSIBILITY_OPENING_WATCHER_H_
#define BREVALON_UI_ACCESSIBILITY_OPENING_WATCHER_H_

#include <QObject>
#include <functional>

class QEvent;
class QWidget;

namespace brevalon::accessibility {

// Acts each time a widget (a window, a menu) opens: as it shows, before the
// focus moves into it, or as it is first activated after it shows, where what
// is told must wait until a screen reader has met the window (a program's first
// window shows before the AT-SPI bridge listens).
class OpeningWatcher : public QObject {
 public:
  enum class Moment { kShown, kActivated };

  // Watches `widget`, which owns the watcher, and calls `act` at `moment`
  // of each of its openings.
  OpeningWatcher(QWidget* widget, std::function<void()> act,
                 Moment moment = Moment::kShown);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* widget_;
  std::function<void()> act_;
  Moment moment_;
  // Shown, and not yet activated since.
  bool opening_ = false;
};

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_OPENING_WATCHER_H_
