// A UI Automation client's first question, and nothing more: finds the
// shown top-level window with the given title and sends it WM_GETOBJECT
// for its UI Automation root, as a screen reader does when a window comes
// to its attention. A Qt program starts raising UI Automation events once
// it has been asked this, and hands the window's elements to UI
// Automation's core library, where the recorder writes them down. The
// answer itself is not read: Wine's client side cannot walk a program's
// elements, and the recording is made inside the program.
//   uia_ask_root.exe TITLE
// Exits 0 once the window has answered, 1 where no such window is shown,
// 2 where it did not answer in time, 3 on wrong usage.

#include <windows.h>
// windows.h first: the UI Automation headers build on it.
#include <uiautomation.h>

#include <string>

namespace {

// How long the window may take to answer.
constexpr UINT kAnswerLimitMs = 15000;

struct Search {
  std::wstring title;
  HWND found = nullptr;
};

std::wstring TitleOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring title(length + 1, L'\0');
  title.resize(GetWindowTextW(window, title.data(), length + 1));
  return title;
}

BOOL CALLBACK MatchTitle(HWND window, LPARAM search_address) {
  auto* search = reinterpret_cast<Search*>(search_address);
  if (IsWindowVisible(window) && TitleOf(window) == search->title) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

HWND ShownWindow(const std::wstring& title) {
  Search search{title};
  EnumWindows(MatchTitle, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 3;
  HWND window = ShownWindow(argv[1]);
  if (window == nullptr) return 1;
  DWORD_PTR answer = 0;
  const LRESULT handled =
      SendMessageTimeoutW(window, WM_GETOBJECT, 0, UiaRootObjectId,
                          SMTO_ABORTIFHUNG, kAnswerLimitMs, &answer);
  return handled != 0 ? 0 : 2;
}
