// The recorder as a program meets it: loaded as a library, called with the
// program's providers, and read back from its log. The session's checks
// stand on these lines, so a recorder that misnamed an event, dropped a
// state or lost a zero-size element would pass or fail them wrongly.

#include <gtest/gtest.h>
#include <windows.h>
// windows.h first: the UI Automation headers build on it.
#include <uiautomation.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "fake_element.h"
#include "uia_log.h"

namespace brevalon::uia_recorder {
namespace {

// An event identifier UI Automation has no name for.
constexpr EVENTID kUnknownEvent = 20099;

// The recorder under a name Wine has no library of: for the name
// uiautomationcore Wine loads its own unless told otherwise, as the
// session tells it. Built beside this test, as is Wine's copy.
constexpr wchar_t kRecorder[] = L"uia_recorder_under_test.dll";

class RecorderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    wchar_t folder[MAX_PATH];
    wchar_t log[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"uia", 0, log);
    log_ = log;
    SetEnvironmentVariableW(kLogVariable, log);
    recorder_ = LoadLibraryW(kRecorder);
  }

  static void TearDownTestSuite() { DeleteFileW(log_.c_str()); }

  void SetUp() override {
    ASSERT_NE(recorder_, nullptr) << "cannot load the recorder";
    DeleteFileW(log_.c_str());
  }

  template <typename Function>
  static Function Export(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(recorder_, name)));
  }

  static std::vector<std::string> LogLines() {
    std::ifstream log(log_.c_str(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    return lines;
  }

  static void AskForTree(FakeElement* root, LPARAM object_id) {
    using Return =
        LRESULT(WINAPI*)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*);
    Export<Return>("UiaReturnRawElementProvider")(nullptr, 0, object_id, root);
  }

  static inline HMODULE recorder_ = nullptr;
  static inline std::wstring log_;
};

TEST_F(RecorderTest, AnswersThatAClientListens) {
  using Listening = BOOL(WINAPI*)();
  EXPECT_TRUE(Export<Listening>("UiaClientsAreListening")());
}

VARIANT Text(const wchar_t* text) {
  VARIANT value;
  value.vt = VT_BSTR;
  value.bstrVal = SysAllocString(text);
  return value;
}

VARIANT Number(int number) {
  VARIANT value;
  value.vt = VT_I4;
  value.lVal = number;
  return value;
}

VARIANT Truth() {
  VARIANT value;
  value.vt = VT_BOOL;
  value.boolVal = VARIANT_TRUE;
  return value;
}

TEST_F(RecorderTest, WritesEachEventInWordsWithItsElement) {
  // A name with what must be escaped to stay one quoted text on one line.
  FakeElement edit(UIA_EditControlTypeId, L"Say \"hi\" \\ \u00e9\n");
  const std::string on = R"( on Edit "Say \"hi\" \\ )"
                         "\xc3\xa9"
                         R"(\u000a")";
  using Event = HRESULT(WINAPI*)(IRawElementProviderSimple*, EVENTID);
  using Property = HRESULT(WINAPI*)(IRawElementProviderSimple*, PROPERTYID,
                                    VARIANT, VARIANT);
  using Notification =
      HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);
  using Structure =
      HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int*, int);
  const auto event = Export<Event>("UiaRaiseAutomationEvent");
  const auto property =
      Export<Property>("UiaRaiseAutomationPropertyChangedEvent");
  const auto notification = Export<Notification>("UiaRaiseNotificationEvent");
  const auto structure = Export<Structure>("UiaRaiseStructureChangedEvent");
  VARIANT empty;
  VariantInit(&empty);
  VARIANT value = Text(L"0.02");
  BSTR said = SysAllocString(L"Acrylic, 8,286");
  BSTR activity = SysAllocString(L"result");

  event(&edit, UIA_AutomationFocusChangedEventId);
  event(&edit, UIA_Window_WindowOpenedEventId);
  event(&edit, kUnknownEvent);
  property(&edit, UIA_ValueValuePropertyId, empty, value);
  property(&edit, UIA_ToggleToggleStatePropertyId, empty, Number(1));
  property(&edit, UIA_HasKeyboardFocusPropertyId, empty, Truth());
  notification(&edit, NotificationKind_Other,
               NotificationProcessing_ImportantMostRecent, said, activity);
  notification(&edit, NotificationKind_ActionCompleted,
               NotificationProcessing_ImportantAll, said, nullptr);
  structure(&edit, StructureChangeType_ChildAdded, nullptr, 0);

  EXPECT_EQ(LogLines(),
            (std::vector<std::string>{
                "event FocusChanged" + on,
                "event WindowOpened" + on,
                "event event 20099" + on,
                R"(property Value = "0.02")" + on,
                "property ToggleState = 1" + on,
                "property HasKeyboardFocus = true" + on,
                R"(notification Other ImportantMostRecent "Acrylic, 8,286" )"
                R"(activity "result")" +
                    on,
                R"(notification ActionCompleted ImportantAll )"
                R"("Acrylic, 8,286" activity "")" +
                    on,
                "structure ChildAdded" + on,
            }));
  VariantClear(&value);
  SysFreeString(said);
  SysFreeString(activity);
}

TEST_F(RecorderTest, WritesTheTreeAClientAsksForWithItsStates) {
  FakeElement window(UIA_WindowControlTypeId, L"About Brevalon",
                     {100, 50, 400, 300});
  window.focusable = true;
  window.dialog = true;
  FakeElement version(UIA_TextControlTypeId, L"Version 1.1.1",
                      {120, 80, 200, 20});
  FakeElement nowhere(UIA_CustomControlTypeId, L"", {0, 0, 0, 0});
  FakeElement ok(UIA_ButtonControlTypeId, L"OK", {300.4, 300.6, 80, 24});
  ok.focused = true;
  ok.focusable = true;
  FakeElement label(UIA_TextControlTypeId, L"Brevalon", {0, 0, 50, 0});
  window.Adopt(&version);
  window.Adopt(&nowhere);
  window.Adopt(&ok);
  version.Adopt(&label);

  AskForTree(&window, UiaRootObjectId);
  // Other objects a window is asked for are no UI Automation client's.
  AskForTree(&window, OBJID_CLIENT);

  EXPECT_EQ(LogLines(),
            (std::vector<std::string>{
                R"(tree of "About Brevalon")",
                R"(  Window "About Brevalon" at 100,50 400x300 focusable )"
                R"(dialog)",
                R"(    Text "Version 1.1.1" at 120,80 200x20)",
                R"(      Text "Brevalon" at 0,0 50x0 zero-size)",
                R"(    Custom "" at 0,0 0x0 zero-size)",
                R"(    Button "OK" at 300,301 80x24 focused focusable)",
                "end of tree",
            }));
}

TEST_F(RecorderTest, CutsOffATreeThatNavigatesInACircle) {
  FakeElement window(UIA_WindowControlTypeId, L"Brevalon", {0, 0, 10, 10});
  FakeElement looping(UIA_TextControlTypeId, L"again", {0, 0, 10, 10});
  window.Adopt(&looping);
  looping.NavigateInACircle();

  AskForTree(&window, UiaRootObjectId);

  const std::vector<std::string> lines = LogLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "end of tree");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "    (cut off here)"),
            lines.end());
}

}  // namespace
}  // namespace brevalon::uia_recorder
