#ifndef BREVALON_UI_ACCESSIBILITY_BRIDGE_EVENT_FILTER_WIN_H_
#define BREVALON_UI_ACCESSIBILITY_BRIDGE_EVENT_FILTER_WIN_H_

namespace brevalon::accessibility {

// Keeps from Qt's UI Automation bridge the events it would raise wrongly,
// and hands it every other:
//   - before Qt 6.8, a new choice of a list read through ChoiceAccessible.
//     Qt 6.4's bridge raises a combo box's change of value as a notification
//     of the bare item, which screen readers speak wherever the focus is,
//     cutting off what came before; the window announces the choice with
//     the news it leads to ("Acrylic, 8,286"), which would in turn cut off
//     the bare item, or repeat it;
//   - a window's loss of the focus while it still counts as active (Qt 6.4
//     and 6.8 alike). Qt tells
//     a window's gain and loss of the focus alike, as a change of its active
//     state, and the bridge raises an opening whenever the window counts as
//     active then: a main window shares its activation with the modal
//     message that takes its focus, so the message's opening was followed
//     by the main window's, and by its focused control's focus.
// Installing it again changes nothing.
void FilterBridgeEvents();

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_BRIDGE_EVENT_FILTER_WIN_H_
