#include "ui/accessibility/window_opening_win.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QEvent>
#include <QMenu>
#include <QWidget>

#include "ui/accessibility/hosted_window_provider_win.h"

namespace brevalon::accessibility {
namespace {

// UI Automation's numbers, which MinGW's headers do not name.
constexpr EVENTID kWindowOpenedEvent = 20016;
constexpr EVENTID kMenuOpenedEvent = 20003;
constexpr long kWindowControlType = 50032;
constexpr long kMenuControlType = 50009;

}  // namespace

WindowOpening::WindowOpening(QWidget* window)
    : QObject(window), window_(window) {
  window->installEventFilter(this);
}

// The window shows before Qt puts the focus into it, so a screen reader
// learns of the window first, then of the control that has the focus.
bool WindowOpening::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Show &&
      QAccessible::isActive() && core_.ClientsAreListening()) {
    Raise();
  }
  return false;
}

void WindowOpening::Raise() const {
  const QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(window_);
  const bool menu = qobject_cast<const QMenu*>(window_) != nullptr;
  auto* provider = new HostedWindowProvider(
      reinterpret_cast<HWND>(window_->winId()),
      {accessible != nullptr ? accessible->text(QAccessible::Name) : QString(),
       menu ? kMenuControlType : kWindowControlType, !menu});
  core_.RaiseAutomationEvent(provider,
                             menu ? kMenuOpenedEvent : kWindowOpenedEvent);
  provider->Release();
}

}  // namespace brevalon::accessibility
