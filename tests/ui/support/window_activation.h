#ifndef BREVALON_TESTS_UI_SUPPORT_WINDOW_ACTIVATION_H_
#define BREVALON_TESTS_UI_SUPPORT_WINDOW_ACTIVATION_H_

class QWidget;

namespace brevalon::testing {

// Whether a program may activate (and raise) its own windows. On Wayland
// only the compositor does that: it activates each window it maps, and the
// one under a window that goes away, but it ignores a program asking for an
// activation. A list or menu that QTest opens there is a window of its own,
// too, as the compositor grants a popup only for the user's own input, which
// QTest's events are not: it takes the keyboard a moment after it shows, and
// the window below has it back a moment after it closes.
bool ProgramActivatesWindows();

// Waits until the window is the active one, as the window system makes it.
// Qt's own qWaitForWindowActive waits only until the window is exposed
// where a program may not activate windows, and the compositor's activation
// comes a moment later.
bool WaitUntilActive(const QWidget* window);

}  // namespace brevalon::testing

#endif  // BREVALON_TESTS_UI_SUPPORT_WINDOW_ACTIVATION_H_
