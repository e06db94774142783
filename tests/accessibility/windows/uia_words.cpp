/*
 * Turns UI Automation's numbers into the recording's words. Each kind of number has its own
 * constant table of number and word pairs, and each public function searches its table through
 * WordFor. A number that is not in the table comes out as the kind's name and the number in
 * decimal, as in "event 20099". Nothing is shared or changed between calls, so the functions can
 * be called in any order.
 */
#include "uia_words.h"

#include <windows.h>
// windows.h first: the UI Automation headers build on it.
#include <uiautomation.h>

#include <span>

namespace brevalon::uia_recorder {
namespace {

// One table entry: an identifier from the SDK headers and the word written for it. The word points
// at a string literal, so the tables own no memory.
struct Word {
  int number;
  const char* word;
};

// UI Automation's identifiers by their SDK names; the word is the name's
// part a reader knows.
constexpr Word kEvents[] = {
    {UIA_ToolTipOpenedEventId, "ToolTipOpened"},
    {UIA_ToolTipClosedEventId, "ToolTipClosed"},
    {UIA_StructureChangedEventId, "StructureChanged"},
    {UIA_MenuOpenedEventId, "MenuOpened"},
    {UIA_AutomationPropertyChangedEventId, "PropertyChanged"},
    {UIA_AutomationFocusChangedEventId, "FocusChanged"},
    {UIA_AsyncContentLoadedEventId, "AsyncContentLoaded"},
    {UIA_MenuClosedEventId, "MenuClosed"},
    {UIA_LayoutInvalidatedEventId, "LayoutInvalidated"},
    {UIA_Invoke_InvokedEventId, "Invoked"},
    {UIA_SelectionItem_ElementAddedToSelectionEventId,
     "ElementAddedToSelection"},
    {UIA_SelectionItem_ElementRemovedFromSelectionEventId,
     "ElementRemovedFromSelection"},
    {UIA_SelectionItem_ElementSelectedEventId, "ElementSelected"},
    {UIA_Selection_InvalidatedEventId, "SelectionInvalidated"},
    {UIA_Text_TextSelectionChangedEventId, "TextSelectionChanged"},
    {UIA_Text_TextChangedEventId, "TextChanged"},
    {UIA_Window_WindowOpenedEventId, "WindowOpened"},
    {UIA_Window_WindowClosedEventId, "WindowClosed"},
    {UIA_MenuModeStartEventId, "MenuModeStart"},
    {UIA_MenuModeEndEventId, "MenuModeEnd"},
    {UIA_SystemAlertEventId, "SystemAlert"},
    {UIA_LiveRegionChangedEventId, "LiveRegionChanged"},
    {UIA_NotificationEventId, "Notification"},
};

// A control type missing from this table is written as "control type" followed by its number.
constexpr Word kControlTypes[] = {
    {UIA_ButtonControlTypeId, "Button"},
    {UIA_CalendarControlTypeId, "Calendar"},
    {UIA_CheckBoxControlTypeId, "CheckBox"},
    {UIA_ComboBoxControlTypeId, "ComboBox"},
    {UIA_EditControlTypeId, "Edit"},
    {UIA_HyperlinkControlTypeId, "Hyperlink"},
    {UIA_ImageControlTypeId, "Image"},
    {UIA_ListItemControlTypeId, "ListItem"},
    {UIA_ListControlTypeId, "List"},
    {UIA_MenuControlTypeId, "Menu"},
    {UIA_MenuBarControlTypeId, "MenuBar"},
    {UIA_MenuItemControlTypeId, "MenuItem"},
    {UIA_ProgressBarControlTypeId, "ProgressBar"},
    {UIA_RadioButtonControlTypeId, "RadioButton"},
    {UIA_ScrollBarControlTypeId, "ScrollBar"},
    {UIA_SliderControlTypeId, "Slider"},
    {UIA_SpinnerControlTypeId, "Spinner"},
    {UIA_StatusBarControlTypeId, "StatusBar"},
    {UIA_TabControlTypeId, "Tab"},
    {UIA_TabItemControlTypeId, "TabItem"},
    {UIA_TextControlTypeId, "Text"},
    {UIA_ToolBarControlTypeId, "ToolBar"},
    {UIA_ToolTipControlTypeId, "ToolTip"},
    {UIA_TreeControlTypeId, "Tree"},
    {UIA_TreeItemControlTypeId, "TreeItem"},
    {UIA_CustomControlTypeId, "Custom"},
    {UIA_GroupControlTypeId, "Group"},
    {UIA_ThumbControlTypeId, "Thumb"},
    {UIA_DataGridControlTypeId, "DataGrid"},
    {UIA_DataItemControlTypeId, "DataItem"},
    {UIA_DocumentControlTypeId, "Document"},
    {UIA_SplitButtonControlTypeId, "SplitButton"},
    {UIA_WindowControlTypeId, "Window"},
    {UIA_PaneControlTypeId, "Pane"},
    {UIA_HeaderControlTypeId, "Header"},
    {UIA_HeaderItemControlTypeId, "HeaderItem"},
    {UIA_TableControlTypeId, "Table"},
    {UIA_TitleBarControlTypeId, "TitleBar"},
    {UIA_SeparatorControlTypeId, "Separator"},
};

// Only these properties have words. A change to any other property is still recorded, as
// "property" followed by its number.
constexpr Word kProperties[] = {
    {UIA_NamePropertyId, "Name"},
    {UIA_ValueValuePropertyId, "Value"},
    {UIA_RangeValueValuePropertyId, "RangeValue"},
    {UIA_ToggleToggleStatePropertyId, "ToggleState"},
    {UIA_HasKeyboardFocusPropertyId, "HasKeyboardFocus"},
    {UIA_IsEnabledPropertyId, "IsEnabled"},
    {UIA_ExpandCollapseExpandCollapseStatePropertyId, "ExpandCollapseState"},
    {UIA_SelectionItemIsSelectedPropertyId, "IsSelected"},
    {UIA_HelpTextPropertyId, "HelpText"},
    {UIA_FullDescriptionPropertyId, "FullDescription"},
    {UIA_BoundingRectanglePropertyId, "BoundingRectangle"},
};

// The five notification kinds. Any other value is written as "kind" and its number, so the
// notification line still carries the value.
constexpr Word kNotificationKinds[] = {
    {NotificationKind_ItemAdded, "ItemAdded"},
    {NotificationKind_ItemRemoved, "ItemRemoved"},
    {NotificationKind_ActionCompleted, "ActionCompleted"},
    {NotificationKind_ActionAborted, "ActionAborted"},
    {NotificationKind_Other, "Other"},
};

// The five ways of processing a notification. Any other value is written as "processing" and its
// number.
constexpr Word kNotificationProcessings[] = {
    {NotificationProcessing_ImportantAll, "ImportantAll"},
    {NotificationProcessing_ImportantMostRecent, "ImportantMostRecent"},
    {NotificationProcessing_All, "All"},
    {NotificationProcessing_MostRecent, "MostRecent"},
    {NotificationProcessing_CurrentThenMostRecent, "CurrentThenMostRecent"},
};

// The change types of a structure-changed call. Other values come out as "change" and the number.
constexpr Word kStructureChanges[] = {
    {StructureChangeType_ChildAdded, "ChildAdded"},
    {StructureChangeType_ChildRemoved, "ChildRemoved"},
    {StructureChangeType_ChildrenInvalidated, "ChildrenInvalidated"},
    {StructureChangeType_ChildrenBulkAdded, "ChildrenBulkAdded"},
    {StructureChangeType_ChildrenBulkRemoved, "ChildrenBulkRemoved"},
    {StructureChangeType_ChildrenReordered, "ChildrenReordered"},
};

// Scans the table from its start and returns the first match, so a number listed twice gets its
// earlier word. The span accepts any of the arrays above together with its length, so a table can
// grow without changing a caller. Without a match, the kind and the number form the word:
// WordFor(kEvents, 20099, "event") gives "event 20099". A negative number keeps its minus sign
// through std::to_string.
std::string WordFor(std::span<const Word> words, int number, const char* kind) {
  for (const Word& each : words) {
    if (each.number == number) return each.word;
  }
  return std::string(kind) + " " + std::to_string(number);
}

}  // namespace

// The word follows "event " in a log line, so an unknown event reads "event event 20099".
std::string EventWord(int event_id) {
  return WordFor(kEvents, event_id, "event");
}

std::string ControlTypeWord(int control_type_id) {
  return WordFor(kControlTypes, control_type_id, "control type");
}

std::string PropertyWord(int property_id) {
  return WordFor(kProperties, property_id, "property");
}

// A notification line carries the kind word and the processing word side by side, so an unknown
// kind takes up two words there.
std::string NotificationKindWord(int kind) {
  return WordFor(kNotificationKinds, kind, "kind");
}

std::string NotificationProcessingWord(int processing) {
  return WordFor(kNotificationProcessings, processing, "processing");
}

// The word follows "structure " in a log line, as in "structure ChildAdded".
std::string StructureChangeWord(int change) {
  return WordFor(kStructureChanges, change, "change");
}

}  // namespace brevalon::uia_recorder
