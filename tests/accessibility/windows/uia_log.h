#ifndef BREVALON_TESTS_ACCESSIBILITY_WINDOWS_UIA_LOG_H_
#define BREVALON_TESTS_ACCESSIBILITY_WINDOWS_UIA_LOG_H_

#include <string>
#include <string_view>

namespace brevalon::uia_recorder {

// The environment variable naming the log file, as a Windows path.
inline constexpr wchar_t kLogVariable[] = L"BREVALON_UIA_LOG";

// Appends the line to the log file, written through to the file before it
// returns, so that a watcher reading the file sees each event as it is
// raised. Does nothing where the variable is unset or the file cannot be
// opened: the program must run on as it would without the recorder.
void WriteLine(const std::string& line);

// The text as UTF-8 in double quotes, with quotes, backslashes and control
// characters escaped the way JSON escapes them, so that one line stays one
// line and its reader can take each quoted text back exactly.
std::string Quoted(std::wstring_view text);

}  // namespace brevalon::uia_recorder

#endif  // BREVALON_TESTS_ACCESSIBILITY_WINDOWS_UIA_LOG_H_
