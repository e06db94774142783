#include "ui/accessibility/opening_watcher.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace brevalon::accessibility {

OpeningWatcher::OpeningWatcher(QWidget* widget, std::function<void()> act,
                               QEvent::Type on)
    : QObject(widget), widget_(widget), act_(std::move(act)), on_(on) {
  widget->installEventFilter(this);
}

// A widget shows before Qt moves the focus into it.
bool OpeningWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget_ && event->type() == on_ && QAccessible::isActive()) {
    act_();
  }
  return false;
}

}  // namespace brevalon::accessibility
