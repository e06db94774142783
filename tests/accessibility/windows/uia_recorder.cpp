// A stand-in for UI Automation's core library that writes down what the
// program tells UI Automation: each event it raises, with the element it
// raises it on, and the tree of elements a client asks a window for. It
// answers that a client is listening, so that the program raises its
// events at all. Every other export is Wine's own library's, copied beside
// it as wineuiacore.dll, through the forwarders of its module definition
// file; the request for a window's elements is handed on to it after the
// tree is written. The events are not: Wine delivers them to no client,
// and calling its stub for structure changes ends the program.

#include <uiautomationcore.h>
#include <windows.h>

#include <string>

#include "uia_elements.h"
#include "uia_log.h"
#include "uia_words.h"

namespace {

using namespace brevalon::uia_recorder;

using ReturnRawElementProvider = LRESULT(WINAPI*)(HWND, WPARAM, LPARAM,
                                                  IRawElementProviderSimple*);

// Wine's own UiaReturnRawElementProvider, or nullptr without its library.
ReturnRawElementProvider WineReturnRawElementProvider() {
  static HMODULE const wine = LoadLibraryW(L"wineuiacore.dll");
  if (wine == nullptr) return nullptr;
  return reinterpret_cast<ReturnRawElementProvider>(reinterpret_cast<void*>(
      GetProcAddress(wine, "UiaReturnRawElementProvider")));
}

std::string On(IRawElementProviderSimple* element) {
  return " on " + Described(element);
}

// The object identifier a client sends with WM_GETOBJECT to ask for the
// window's UI Automation elements (MinGW's declaration of it comes with
// declarations C++ cannot compile).
constexpr LPARAM kRootObjectId = -25;

// Set while a tree is being written: Wine's handling of the request, or a
// provider, may ask the window again, which must not nest a second tree.
thread_local bool writing_tree = false;

}  // namespace

extern "C" {

BOOL WINAPI UiaClientsAreListening() { return TRUE; }

HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple* element,
                                       EVENTID id) {
  WriteLine("event " + EventWord(id) + On(element));
  return S_OK;
}

HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(
    IRawElementProviderSimple* element, PROPERTYID id, VARIANT /*old_value*/,
    VARIANT new_value) {
  WriteLine("property " + PropertyWord(id) + " = " + ValueWords(new_value) +
            On(element));
  return S_OK;
}

HRESULT WINAPI UiaRaiseStructureChangedEvent(IRawElementProviderSimple* element,
                                             int change, int* /*runtime_id*/,
                                             int /*runtime_id_length*/) {
  WriteLine("structure " + StructureChangeWord(change) + On(element));
  return S_OK;
}

HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple* element,
                                         int kind, int processing,
                                         BSTR display_string,
                                         BSTR activity_id) {
  WriteLine("notification " + NotificationKindWord(kind) + " " +
            NotificationProcessingWord(processing) + " " +
            Quoted(TextOf(display_string)) + " activity " +
            Quoted(TextOf(activity_id)) + On(element));
  return S_OK;
}

// Called by the program's window procedure, on its GUI thread, when a
// client asks the window for its elements: the providers may be called here.
LRESULT WINAPI UiaReturnRawElementProvider(HWND window, WPARAM wparam,
                                           LPARAM lparam,
                                           IRawElementProviderSimple* root) {
  const bool outermost = !writing_tree;
  if (root != nullptr && lparam == kRootObjectId && outermost) {
    writing_tree = true;
    WriteTree(root);
  }
  const auto wine = WineReturnRawElementProvider();
  const LRESULT answer =
      wine != nullptr ? wine(window, wparam, lparam, root) : 0;
  if (outermost) writing_tree = false;
  return answer;
}

}  // extern "C"
