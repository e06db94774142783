#ifndef BREVALON_UI_ACCESSIBILITY_UIA_CORE_WIN_H_
#define BREVALON_UI_ACCESSIBILITY_UIA_CORE_WIN_H_

#include <windows.h>
// windows.h first: the UI Automation headers build on it.
#include <uiautomationcore.h>

namespace brevalon::accessibility {

// The few functions of Windows' UI Automation core that raise what Qt 6.4's
// bridge leaves unraised. Looked up at run time, from the system folder
// only, as Qt looks up the rest: a Windows without the core runs the
// program all the same, unheard.
class UiaCore {
 public:
  UiaCore();
  ~UiaCore();
  UiaCore(const UiaCore&) = delete;
  UiaCore& operator=(const UiaCore&) = delete;

  // Whether a screen reader or another client listens for events at all;
  // raising costs a client a round trip for each, so none is raised
  // otherwise.
  bool ClientsAreListening() const;
  // The provider the core keeps for a window of its own, which every
  // provider standing for the whole window names as its host.
  HRESULT HostProviderFromHwnd(HWND window,
                               IRawElementProviderSimple** host) const;
  HRESULT RaiseAutomationEvent(IRawElementProviderSimple* provider,
                               EVENTID event) const;

 private:
  using ClientsAreListeningFunction = BOOL(WINAPI*)();
  using HostProviderFromHwndFunction =
      HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
  using RaiseAutomationEventFunction =
      HRESULT(WINAPI*)(IRawElementProviderSimple*, EVENTID);

  HMODULE library_ = nullptr;
  ClientsAreListeningFunction clients_are_listening_ = nullptr;
  HostProviderFromHwndFunction host_provider_from_hwnd_ = nullptr;
  RaiseAutomationEventFunction raise_automation_event_ = nullptr;
};

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_UIA_CORE_WIN_H_
