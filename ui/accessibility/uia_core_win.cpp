/*
 * Loads Windows' UI Automation core from the system folder at construction and looks up three of
 * its functions by name. Each wrapper calls its function when found, and otherwise reports
 * E_NOTIMPL or that no client listens. A missing library or function therefore leaves the program
 * running, without events. The library is freed at destruction.
 */
#include "ui/accessibility/uia_core_win.h"

namespace brevalon::accessibility {
namespace {

template <typename Function>
Function Resolve(HMODULE library, const char* name) {
  // With no library loaded, every function stays null instead of being looked up, so each wrapper
  // takes its fallback.
  if (library == nullptr) return nullptr;
  // GetProcAddress hands out every function as the same untyped pointer.
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(library, name)));
}

}  // namespace

UiaCore::UiaCore()
    : library_(LoadLibraryExW(L"UIAutomationCore.dll", nullptr,
                              LOAD_LIBRARY_SEARCH_SYSTEM32)),
      clients_are_listening_(Resolve<ClientsAreListeningFunction>(
          library_, "UiaClientsAreListening")),
      host_provider_from_hwnd_(Resolve<HostProviderFromHwndFunction>(
          library_, "UiaHostProviderFromHwnd")),
      raise_automation_event_(Resolve<RaiseAutomationEventFunction>(
          library_, "UiaRaiseAutomationEvent")) {}

UiaCore::~UiaCore() {
  if (library_ != nullptr) FreeLibrary(library_);
}

bool UiaCore::ClientsAreListening() const {
  // Listening counts only where events can also be raised, so a caller that checks this first
  // never meets the E_NOTIMPL of RaiseAutomationEvent.
  return clients_are_listening_ != nullptr && clients_are_listening_() &&
         raise_automation_event_ != nullptr;
}

HRESULT UiaCore::HostProviderFromHwnd(HWND window,
                                      IRawElementProviderSimple** host) const {
  if (host_provider_from_hwnd_ == nullptr) return E_NOTIMPL;
  return host_provider_from_hwnd_(window, host);
}

HRESULT UiaCore::RaiseAutomationEvent(IRawElementProviderSimple* provider,
                                      EVENTID event) const {
  if (raise_automation_event_ == nullptr) return E_NOTIMPL;
  return raise_automation_event_(provider, event);
}

}  // namespace brevalon::accessibility
