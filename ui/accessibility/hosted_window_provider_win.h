#ifndef BREVALON_UI_ACCESSIBILITY_HOSTED_WINDOW_PROVIDER_WIN_H_
#define BREVALON_UI_ACCESSIBILITY_HOSTED_WINDOW_PROVIDER_WIN_H_

#include <windows.h>
// windows.h first: the UI Automation headers build on it.
#include <uiautomation.h>

#include <QString>

namespace brevalon::accessibility {

// A UI Automation provider for a whole top-level window, hosted by the core's
// provider of that window: the core merges it with the window's own element
// (Qt's), so an event raised on it is raised on the window. It answers the
// name and control type the window's element has, so that whatever reads
// the event alone finds them too; every other property comes from the
// window's element.
class HostedWindowProvider final : public IRawElementProviderSimple {
 public:
  // A window's element: its control type (UIA_WindowControlTypeId,
  // UIA_MenuControlTypeId) and whether it is a dialog.
  struct Element {
    QString name;
    long control_type;
    bool is_dialog;
  };

  // Made with one reference, the caller's. UI Automation may keep it for a
  // while after the window has gone.
  HostedWindowProvider(HWND window, Element element);
  HostedWindowProvider(const HostedWindowProvider&) = delete;
  HostedWindowProvider& operator=(const HostedWindowProvider&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interface_id,
                                           void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE
  get_ProviderOptions(ProviderOptions* options) override;
  HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern,
                                               IUnknown** provider) override;
  HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property,
                                             VARIANT* value) override;
  HRESULT STDMETHODCALLTYPE
  get_HostRawElementProvider(IRawElementProviderSimple** host) override;

 private:
  ~HostedWindowProvider() = default;

  LONG references_ = 1;
  HWND window_;
  Element element_;
};

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_HOSTED_WINDOW_PROVIDER_WIN_H_
