// A UI Automation client made as screen readers are: it subscribes through
// the CUIAutomation object to every window's and menu's opening anywhere on
// the desktop and to each change of the focus, and writes down each event
// it receives, with the control type and name it then asks the element for,
// in the recorder's words: `event MenuOpened on Menu "Help"`. Run under
// Wine with Wine's own UI Automation core, it proves what reaches a client
// in another process, where the recorder proves what the program raised.
//   uia_client.exe (with BREVALON_UIA_LOG naming its log)
// Writes "listening" once subscribed, and listens until its standard input
// closes. Exits 0 then; 1 where a subscription fails, after a line saying
// which and why; 3 on wrong usage.

#include <windows.h>
// windows.h first: the UI Automation headers build on it.
#include <uiautomation.h>

#include <cstdio>
#include <string>

#include "uia_log.h"
#include "uia_words.h"

namespace {

using brevalon::uia_recorder::ControlTypeWord;
using brevalon::uia_recorder::EventWord;
using brevalon::uia_recorder::Quoted;
using brevalon::uia_recorder::WriteLine;

// The openings a screen reader follows; the focus has a subscription of its
// own.
constexpr EVENTID kOpenings[] = {UIA_Window_WindowOpenedEventId,
                                 UIA_MenuOpenedEventId};

std::string Hex(HRESULT result) {
  char words[16];
  std::snprintf(words, sizeof words, "0x%08lx",
                static_cast<unsigned long>(result));
  return words;
}

// The element as the recorder describes a provider: `Edit "Laser Power"`.
// Asked while the event is handled, as a reader asks what it will speak.
std::string Described(IUIAutomationElement* element) {
  CONTROLTYPEID type = 0;
  BSTR name = nullptr;
  if (element == nullptr || FAILED(element->get_CurrentControlType(&type)) ||
      FAILED(element->get_CurrentName(&name))) {
    return "(element not readable)";
  }
  const std::string words =
      (type != 0 ? ControlTypeWord(type) : std::string("(no type)")) + " " +
      Quoted(name != nullptr ? std::wstring_view(name, SysStringLen(name))
                             : std::wstring_view());
  SysFreeString(name);
  return words;
}

// One object handles both kinds of event; UI Automation calls it on threads
// of its own, so it counts its references atomically.
class Listener final : public IUIAutomationEventHandler,
                       public IUIAutomationFocusChangedEventHandler {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interface_id,
                                           void** object) override {
    if (object == nullptr) return E_POINTER;
    if (interface_id == __uuidof(IUnknown) ||
        interface_id == __uuidof(IUIAutomationEventHandler)) {
      *object = static_cast<IUIAutomationEventHandler*>(this);
    } else if (interface_id ==
               __uuidof(IUIAutomationFocusChangedEventHandler)) {
      *object = static_cast<IUIAutomationFocusChangedEventHandler*>(this);
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override {
    return static_cast<ULONG>(InterlockedIncrement(&references_));
  }
  // Lives on the stack of wmain, which outlives every subscription.
  ULONG STDMETHODCALLTYPE Release() override {
    return static_cast<ULONG>(InterlockedDecrement(&references_));
  }

  HRESULT STDMETHODCALLTYPE HandleAutomationEvent(IUIAutomationElement* sender,
                                                  EVENTID event) override {
    WriteLine("event " + EventWord(event) + " on " + Described(sender));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE
  HandleFocusChangedEvent(IUIAutomationElement* sender) override {
    WriteLine("event " + EventWord(UIA_AutomationFocusChangedEventId) + " on " +
              Described(sender));
    return S_OK;
  }

 private:
  LONG references_ = 1;
};

// Subscribes `listener` as a screen reader does: to the openings anywhere
// under the desktop's root, and to the focus. Writes why where it cannot.
bool Subscribe(IUIAutomation* automation, Listener* listener) {
  IUIAutomationElement* root = nullptr;
  HRESULT result = automation->GetRootElement(&root);
  if (FAILED(result)) {
    WriteLine("cannot listen: GetRootElement failed with " + Hex(result));
    return false;
  }
  for (const EVENTID event : kOpenings) {
    result = automation->AddAutomationEventHandler(
        event, root, TreeScope_Subtree, nullptr, listener);
    if (FAILED(result)) {
      WriteLine("cannot listen: AddAutomationEventHandler(" + EventWord(event) +
                ") failed with " + Hex(result));
      root->Release();
      return false;
    }
  }
  root->Release();
  result = automation->AddFocusChangedEventHandler(nullptr, listener);
  if (FAILED(result)) {
    WriteLine("cannot listen: AddFocusChangedEventHandler failed with " +
              Hex(result));
    return false;
  }
  return true;
}

void WaitForInputToClose() {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  char buffer[64];
  DWORD read = 0;
  while (ReadFile(input, buffer, sizeof buffer, &read, nullptr) && read > 0) {
  }
}

}  // namespace

int wmain(int argc, wchar_t** /*argv*/) {
  if (argc != 1) return 3;
  // Free threaded, as screen readers call UI Automation: the events come on
  // UI Automation's own threads, and this one only waits.
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  IUIAutomation* automation = nullptr;
  const HRESULT made = CoCreateInstance(
      CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
      __uuidof(IUIAutomation), reinterpret_cast<void**>(&automation));
  if (FAILED(made)) {
    WriteLine(
        "cannot listen: CoCreateInstance(CLSID_CUIAutomation) failed "
        "with " +
        Hex(made));
    CoUninitialize();
    return 1;
  }
  Listener listener;
  const bool listening = Subscribe(automation, &listener);
  if (listening) {
    WriteLine("listening");
    WaitForInputToClose();
  }
  automation->RemoveAllEventHandlers();
  automation->Release();
  CoUninitialize();
  WriteLine(listening ? "stopped" : "stopped without listening");
  return listening ? 0 : 1;
}
