#ifndef BREVALON_TESTS_ACCESSIBILITY_WINDOWS_FAKE_ELEMENT_H_
#define BREVALON_TESTS_ACCESSIBILITY_WINDOWS_FAKE_ELEMENT_H_

#include <windows.h>
// windows.h first: the UI Automation headers build on it.
#include <uiautomation.h>

#include <string>
#include <vector>

namespace brevalon::uia_recorder {

// An element as a program's provider presents it to UI Automation, with
// the properties the recorder reads. The test owns each element for the
// whole test; references are counted only as COM requires.
class FakeElement : public IRawElementProviderSimple,
                    public IRawElementProviderFragment {
 public:
  FakeElement(int control_type, std::wstring name, UiaRect place = {})
      : control_type_(control_type), name_(std::move(name)), place_(place) {}
  FakeElement(const FakeElement&) = delete;
  FakeElement& operator=(const FakeElement&) = delete;
  virtual ~FakeElement() = default;

  // Answered through GetPropertyValue as VT_BOOL properties.
  bool focused = false;
  bool focusable = false;
  bool dialog = false;

  // Adds `child` as the last child; the element navigates to it.
  void Adopt(FakeElement* child) {
    child->parent_ = this;
    // Links the former last child to the new one, so sibling navigation follows the order of
    // adoption.
    if (!children_.empty()) children_.back()->next_ = child;
    children_.push_back(child);
  }
  // Makes the element its own next sibling, as a faulty provider might.
  void NavigateInACircle() { next_ = this; }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    // IUnknown and the simple interface share one pointer, so identity checks see one object;
    // every successful answer adds a reference, as COM requires.
    if (id == __uuidof(IUnknown) || id == __uuidof(IRawElementProviderSimple)) {
      *out = static_cast<IRawElementProviderSimple*>(this);
    } else if (id == __uuidof(IRawElementProviderFragment)) {
      *out = static_cast<IRawElementProviderFragment*>(this);
    } else {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  // Counts only; the element is never deleted here, even at zero, because the test owns it.
  ULONG STDMETHODCALLTYPE Release() override { return --references_; }

  // IRawElementProviderSimple
  HRESULT STDMETHODCALLTYPE
  get_ProviderOptions(ProviderOptions* options) override {
    *options = ProviderOptions_ServerSideProvider;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID,
                                               IUnknown** pattern) override {
    *pattern = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID id,
                                             VARIANT* value) override {
    // Initialised first so an unknown property leaves VT_EMPTY with S_OK, which a caller reads as
    // no value.
    VariantInit(value);
    switch (id) {
      case UIA_ControlTypePropertyId:
        value->vt = VT_I4;
        value->lVal = control_type_;
        break;
      case UIA_NamePropertyId:
        value->vt = VT_BSTR;
        // The name is copied into a new BSTR that the caller owns and must free, for example with
        // VariantClear.
        value->bstrVal =
            SysAllocStringLen(name_.data(), static_cast<UINT>(name_.size()));
        break;
      case UIA_HasKeyboardFocusPropertyId:
        SetBool(value, focused);
        break;
      case UIA_IsKeyboardFocusablePropertyId:
        SetBool(value, focusable);
        break;
      case UIA_IsDialogPropertyId:
        SetBool(value, dialog);
        break;
      default:
        break;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE
  get_HostRawElementProvider(IRawElementProviderSimple** host) override {
    *host = nullptr;
    return S_OK;
  }

  // IRawElementProviderFragment
  HRESULT STDMETHODCALLTYPE
  Navigate(NavigateDirection direction,
           IRawElementProviderFragment** found) override {
    FakeElement* element = nullptr;
    // Directions not handled here, such as the previous sibling or the last child, give null with
    // S_OK.
    if (direction == NavigateDirection_Parent) element = parent_;
    if (direction == NavigateDirection_NextSibling) element = next_;
    if (direction == NavigateDirection_FirstChild && !children_.empty()) {
      element = children_.front();
    }
    *found = element;
    // The caller releases what it is given, so the returned element gets a reference of its own.
    if (element != nullptr) element->AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) override {
    *id = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* place) override {
    *place = place_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE
  GetEmbeddedFragmentRoots(SAFEARRAY** roots) override {
    *roots = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetFocus() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE
  get_FragmentRoot(IRawElementProviderFragmentRoot** root) override {
    *root = nullptr;
    return S_OK;
  }

 private:
  static void SetBool(VARIANT* value, bool state) {
    value->vt = VT_BOOL;
    value->boolVal = state ? VARIANT_TRUE : VARIANT_FALSE;
  }

  int control_type_;
  std::wstring name_;
  UiaRect place_;
  // Starts at 1 for the test's own hold.
  ULONG references_ = 1;
  FakeElement* parent_ = nullptr;
  FakeElement* next_ = nullptr;
  std::vector<FakeElement*> children_;
};

}  // namespace brevalon::uia_recorder

#endif  // BREVALON_TESTS_ACCESSIBILITY_WINDOWS_FAKE_ELEMENT_H_
