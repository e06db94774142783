/*
 * A COM provider of UI Automation for one window's handle, counted by interlocked references from
 * one: it answers the name, control type and dialog flag from the Element it was made with,
 * returns S_OK with an empty value for every other property and no pattern, and names the window's
 * host provider so that UI Automation merges it with the window's own element.
 */
#include "ui/accessibility/hosted_window_provider_win.h"

#include <oleauto.h>

#include <utility>

namespace brevalon::accessibility {

HostedWindowProvider::HostedWindowProvider(HWND window, Element element)
    : window_(window), element_(std::move(element)) {}

HRESULT HostedWindowProvider::QueryInterface(REFIID interface_id,
                                             void** object) {
  if (object == nullptr) return E_POINTER;
  // Only IUnknown and IRawElementProviderSimple are answered, and each success adds a reference
  // the caller must release.
  if (interface_id == __uuidof(IUnknown) ||
      interface_id == __uuidof(IRawElementProviderSimple)) {
    *object = static_cast<IRawElementProviderSimple*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG HostedWindowProvider::AddRef() {
  return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG HostedWindowProvider::Release() {
  const LONG left = InterlockedDecrement(&references_);
  // The destructor is private, so the last release is the only place the object is deleted.
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

// Called on the thread that made it, as Qt's own providers are.
HRESULT HostedWindowProvider::get_ProviderOptions(ProviderOptions* options) {
  if (options == nullptr) return E_POINTER;
  *options = static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider |
                                          ProviderOptions_UseComThreading);
  return S_OK;
}

HRESULT HostedWindowProvider::GetPatternProvider(PATTERNID /*pattern*/,
                                                 IUnknown** provider) {
  if (provider == nullptr) return E_POINTER;
  *provider = nullptr;
  // A null provider with S_OK means the pattern is unsupported, not that the call failed.
  return S_OK;
}

HRESULT HostedWindowProvider::GetPropertyValue(PROPERTYID property,
                                               VARIANT* value) {
  if (value == nullptr) return E_POINTER;
  VariantInit(value);
  switch (property) {
    case UIA_NamePropertyId:
      value->vt = VT_BSTR;
      // The string gets a new BSTR of the name's length, which the caller frees.
      value->bstrVal = SysAllocStringLen(
          reinterpret_cast<const OLECHAR*>(element_.name.utf16()),
          static_cast<UINT>(element_.name.size()));
      break;
    case UIA_ControlTypePropertyId:
      value->vt = VT_I4;
      value->lVal = element_.control_type;
      break;
    case UIA_IsDialogPropertyId:
      value->vt = VT_BOOL;
      value->boolVal = element_.is_dialog ? VARIANT_TRUE : VARIANT_FALSE;
      break;
    default:
      break;  // VT_EMPTY: the window's own element answers
  }
  return S_OK;
}

HRESULT HostedWindowProvider::get_HostRawElementProvider(
    IRawElementProviderSimple** host) {
  if (host == nullptr) return E_POINTER;
  return UiaHostProviderFromHwnd(window_, host);
}

}  // namespace brevalon::accessibility
