#ifndef BREVALON_UI_ACCESSIBILITY_BARE_CHOICE_FILTER_WIN_H_
#define BREVALON_UI_ACCESSIBILITY_BARE_CHOICE_FILTER_WIN_H_

namespace brevalon::accessibility {

// Keeps Qt 6.4's UI Automation bridge from announcing a new choice of a list
// read through ChoiceAccessible on its own. The bridge raises a combo box's
// change of value as a notification of the bare item, which screen readers
// speak wherever the focus is, cutting off what came before; the window
// announces the choice with the news it leads to ("Acrylic, 8,286"), which
// would in turn cut off the bare item, or repeat it. Every other event goes
// on to the bridge. Installing it again changes nothing.
void FilterBareChoiceAnnouncements();

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_BARE_CHOICE_FILTER_WIN_H_
