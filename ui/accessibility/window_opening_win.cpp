#include "ui/accessibility/window_opening_win.h"

#include <windows.h>
// windows.h first: the UI Automation headers build on it.
#include <uiautomation.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMenu>
#include <QWidget>

#include "ui/accessibility/hosted_window_provider_win.h"
#include "ui/accessibility/opening_watcher.h"

namespace brevalon::accessibility {
namespace {

// Raising costs each listening client a round trip, so nothing is raised
// while none listens.
void RaiseOpened(QWidget* window) {
  if (!QAccessible::isActive() || !UiaClientsAreListening()) return;
  const QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(window);
  const bool menu = qobject_cast<const QMenu*>(window) != nullptr;
  auto* provider = new HostedWindowProvider(
      reinterpret_cast<HWND>(window->winId()),
      {accessible != nullptr ? accessible->text(QAccessible::Name) : QString(),
       menu ? UIA_MenuControlTypeId : UIA_WindowControlTypeId, !menu});
  UiaRaiseAutomationEvent(
      provider, menu ? UIA_MenuOpenedEventId : UIA_Window_WindowOpenedEventId);
  provider->Release();
}

}  // namespace

// The window shows before Qt puts the focus into it, so a screen reader
// learns of the window first, then of the control that has the focus.
void RaiseOpeningWhenShown(QWidget* window) {
  new OpeningWatcher(window, [window] { RaiseOpened(window); });
}

}  // namespace brevalon::accessibility
