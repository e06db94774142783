#ifndef BREVALON_TESTS_ACCESSIBILITY_WINDOWS_UIA_ELEMENTS_H_
#define BREVALON_TESTS_ACCESSIBILITY_WINDOWS_UIA_ELEMENTS_H_

#include <windows.h>
// windows.h first: the UI Automation headers build on it.
#include <uiautomation.h>

#include <string>
#include <string_view>

// What the program's providers say about their elements, read the way a
// UI Automation client reads them, and put into the recording's words.
namespace brevalon::uia_recorder {

// The text of a BSTR, which may be null.
std::wstring_view TextOf(BSTR text);

// The element's control type and name: `Edit "Laser Power (Watts)"`.
std::string Described(IRawElementProviderSimple* element);

// A property's value: a quoted text, a number, true or false; other kinds
// by their variant type.
std::string ValueWords(const VARIANT& value);

// Writes the tree of elements under `root` to the log, one element a line,
// indented by its depth, between `tree of "NAME"` and `end of tree`.
void WriteTree(IRawElementProviderSimple* root);

}  // namespace brevalon::uia_recorder

#endif  // BREVALON_TESTS_ACCESSIBILITY_WINDOWS_UIA_ELEMENTS_H_
