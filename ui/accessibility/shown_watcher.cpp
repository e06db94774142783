#include "ui/accessibility/shown_watcher.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace brevalon::accessibility {

ShownWatcher::ShownWatcher(QWidget* widget, std::function<void()> act,
                           QEvent::Type on)
    : QObject(widget), widget_(widget), act_(std::move(act)), on_(on) {
  widget->installEventFilter(this);
}

// A widget shows before Qt moves the focus into it, so a screen reader hears
// what opened before the focused item.
bool ShownWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget_ && event->type() == on_ && QAccessible::isActive()) {
    act_();
  }
  return false;
}

}  // namespace brevalon::accessibility
