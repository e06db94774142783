/*
 * Writes the recorder's lines to the log file named by the environment variable, and quotes wide
 * texts for those lines. WriteLine reads the path once and appends each line with its own open,
 * write and close. Quoted converts the text to UTF-8 through Utf8, then escapes it byte by byte.
 */
#include "uia_log.h"

#include <windows.h>

#include <cstdio>
#include <vector>

namespace brevalon::uia_recorder {
namespace {

// The first call gives the size including the terminating null, and the second gives the length
// without it, so the resize drops the null: a 10-character path gives 11, then 10. An unset
// variable gives an empty path.
std::wstring LogPath() {
  const DWORD size = GetEnvironmentVariableW(kLogVariable, nullptr, 0);
  if (size == 0) return {};
  std::wstring path(size, L'\0');
  path.resize(GetEnvironmentVariableW(kLogVariable, path.data(), size));
  return path;
}

std::string Utf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr,
                                       0, nullptr, nullptr);
  std::string utf8(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), size,
                      nullptr, nullptr);
  return utf8;
}

}  // namespace

void WriteLine(const std::string& line) {
  static const std::wstring path = LogPath();
  if (path.empty()) return;
  // Opened for each line, in append mode: lines of two threads or two
  // processes never overwrite each other, and nothing waits in a buffer.
  HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const std::string text = line + "\n";
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written,
            nullptr);
  CloseHandle(file);
}

std::string Quoted(std::wstring_view text) {
  std::string quoted = "\"";
  for (const char each : Utf8(text)) {
    const auto byte = static_cast<unsigned char>(each);
    if (each == '"' || each == '\\') {
      quoted += '\\';
      quoted += each;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      quoted += escape;
    } else {
      quoted += each;
    }
  }
  return quoted + "\"";
}

}  // namespace brevalon::uia_recorder
