#include "ui/accessibility/opening_watcher.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace brevalon::accessibility {

OpeningWatcher::OpeningWatcher(QWidget* widget, std::function<void()> act,
                               Moment moment)
    : QObject(widget), widget_(widget), act_(std::move(act)), moment_(moment) {
  widget->installEventFilter(this);
}

// A widget shows before Qt moves the focus into it; a window is activated
// again whenever the user comes back to it, which is no opening. Whether
// anyone listens is for `act` to ask, or for Qt to decide.
bool OpeningWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched != widget_) return false;
  const bool shown = event->type() == QEvent::Show;
  if (shown) opening_ = true;
  const bool now = moment_ == Moment::kShown
                       ? shown
                       : opening_ && event->type() == QEvent::WindowActivate;
  if (now) {
    opening_ = false;
    act_();
  }
  return false;
}

}  // namespace brevalon::accessibility
