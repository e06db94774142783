#ifndef BREVALON_TESTS_ACCESSIBILITY_WINDOWS_UIA_WORDS_H_
#define BREVALON_TESTS_ACCESSIBILITY_WINDOWS_UIA_WORDS_H_

#include <string>

// UI Automation's numbers in the words a reader of the recording knows them
// by: "FocusChanged", "Edit", "ImportantMostRecent". A number without a word
// comes out as the kind and the number ("event 20099"), so that nothing the
// program raises goes unrecorded.
namespace brevalon::uia_recorder {

std::string EventWord(int event_id);
std::string ControlTypeWord(int control_type_id);
std::string PropertyWord(int property_id);
std::string NotificationKindWord(int kind);
std::string NotificationProcessingWord(int processing);
std::string StructureChangeWord(int change);

}  // namespace brevalon::uia_recorder

#endif  // BREVALON_TESTS_ACCESSIBILITY_WINDOWS_UIA_WORDS_H_
