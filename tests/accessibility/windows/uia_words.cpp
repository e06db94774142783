#include "uia_words.h"

#include <uiautomationclient.h>

#include <span>

namespace brevalon::uia_recorder {
namespace {

struct Word {
  int number;
  const char* word;
};

// The numbers are UI Automation's published identifiers; the event and
// control type identifiers are missing from MinGW's headers.
constexpr Word kEvents[] = {
    {20000, "ToolTipOpened"},
    {20001, "ToolTipClosed"},
    {20002, "StructureChanged"},
    {20003, "MenuOpened"},
    {20004, "PropertyChanged"},
    {20005, "FocusChanged"},
    {20006, "AsyncContentLoaded"},
    {20007, "MenuClosed"},
    {20008, "LayoutInvalidated"},
    {20009, "Invoked"},
    {20010, "ElementAddedToSelection"},
    {20011, "ElementRemovedFromSelection"},
    {20012, "ElementSelected"},
    {20013, "SelectionInvalidated"},
    {20014, "TextSelectionChanged"},
    {20015, "TextChanged"},
    {20016, "WindowOpened"},
    {20017, "WindowClosed"},
    {20018, "MenuModeStart"},
    {20019, "MenuModeEnd"},
    {20023, "SystemAlert"},
    {20024, "LiveRegionChanged"},
    {20035, "Notification"},
};

constexpr Word kControlTypes[] = {
    {50000, "Button"},      {50001, "Calendar"},    {50002, "CheckBox"},
    {50003, "ComboBox"},    {50004, "Edit"},        {50005, "Hyperlink"},
    {50006, "Image"},       {50007, "ListItem"},    {50008, "List"},
    {50009, "Menu"},        {50010, "MenuBar"},     {50011, "MenuItem"},
    {50012, "ProgressBar"}, {50013, "RadioButton"}, {50014, "ScrollBar"},
    {50015, "Slider"},      {50016, "Spinner"},     {50017, "StatusBar"},
    {50018, "Tab"},         {50019, "TabItem"},     {50020, "Text"},
    {50021, "ToolBar"},     {50022, "ToolTip"},     {50023, "Tree"},
    {50024, "TreeItem"},    {50025, "Custom"},      {50026, "Group"},
    {50027, "Thumb"},       {50028, "DataGrid"},    {50029, "DataItem"},
    {50030, "Document"},    {50031, "SplitButton"}, {50032, "Window"},
    {50033, "Pane"},        {50034, "Header"},      {50035, "HeaderItem"},
    {50036, "Table"},       {50037, "TitleBar"},    {50038, "Separator"},
};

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
    {UIA_BoundingRectanglePropertyId, "BoundingRectangle"},
};

constexpr Word kNotificationKinds[] = {
    {0, "ItemAdded"},     {1, "ItemRemoved"}, {2, "ActionCompleted"},
    {3, "ActionAborted"}, {4, "Other"},
};

constexpr Word kNotificationProcessings[] = {
    {0, "ImportantAll"}, {1, "ImportantMostRecent"},   {2, "All"},
    {3, "MostRecent"},   {4, "CurrentThenMostRecent"},
};

constexpr Word kStructureChanges[] = {
    {0, "ChildAdded"},          {1, "ChildRemoved"},
    {2, "ChildrenInvalidated"}, {3, "ChildrenBulkAdded"},
    {4, "ChildrenBulkRemoved"}, {5, "ChildrenReordered"},
};

std::string WordFor(std::span<const Word> words, int number, const char* kind) {
  for (const Word& each : words) {
    if (each.number == number) return each.word;
  }
  return std::string(kind) + " " + std::to_string(number);
}

}  // namespace

std::string EventWord(int event_id) {
  return WordFor(kEvents, event_id, "event");
}

std::string ControlTypeWord(int control_type_id) {
  return WordFor(kControlTypes, control_type_id, "control type");
}

std::string PropertyWord(int property_id) {
  return WordFor(kProperties, property_id, "property");
}

std::string NotificationKindWord(int kind) {
  return WordFor(kNotificationKinds, kind, "kind");
}

std::string NotificationProcessingWord(int processing) {
  return WordFor(kNotificationProcessings, processing, "processing");
}

std::string StructureChangeWord(int change) {
  return WordFor(kStructureChanges, change, "change");
}

}  // namespace brevalon::uia_recorder
