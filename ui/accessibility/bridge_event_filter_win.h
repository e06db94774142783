#ifndef BREVALON_UI_ACCESSIBILITY_BRIDGE_EVENT_FILTER_WIN_H_
#define BREVALON_UI_ACCESSIBILITY_BRIDGE_EVENT_FILTER_WIN_H_

namespace brevalon::accessibility {

// Keeps from Qt's UI Automation bridge the event it would raise wrongly, and
// hands it every other: a window's loss of the focus while it still counts
// as active (Qt 6.8.2 still). Qt tells a window's gain and loss of the focus
// alike, as a change of its active state, and the bridge raises an opening
// whenever the window counts as active then: a main window shares its
// activation with the modal message that takes its focus, so the message's
// opening was followed by the main window's, and by its focused control's
// focus.
// Installing it again changes nothing.
void FilterBridgeEvents();

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_BRIDGE_EVENT_FILTER_WIN_H_
