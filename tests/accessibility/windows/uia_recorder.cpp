// A stand-in for UI Automation's core library that writes down what the
// program tells UI Automation: each event it raises, with the element it
// raises it on, and the tree of elements a client asks a window for. It
// answers that a client is listening, so that the program raises its
// events at all. Every other export is Wine's own library's, copied beside
// it as wineuiacore.dll, through the forwarders of its module definition
// file. The request for a window's elements and each automation event are
// handed on to it after they are written: Wine delivers an event to the
// clients in other processes that subscribed to it (uia_client subscribes
// to a window's and a menu's opening and to the focus, as screen readers
// do). The other events are not: Wine delivers no property change, its
// notification is a stub, and calling its stub for structure changes ends
// the program.
#include <windows.h>
// windows.h first: the UI Automation headers build on it.
#include <uiautomation.h>

#include <string>

#include "uia_elements.h"
#include "uia_log.h"
#include "uia_words.h"

namespace {

using namespace brevalon::uia_recorder;

using ReturnRawElementProvider = LRESULT(WINAPI*)(HWND, WPARAM, LPARAM,
                                                  IRawElementProviderSimple*);
using RaiseAutomationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*,
                                              EVENTID);

// Wine's own function of that name, or nullptr without its library.
template <typename Function>
Function Wine(const char* name) {
  static HMODULE const wine = LoadLibraryW(L"wineuiacore.dll");
  if (wine == nullptr) return nullptr;
  // GetProcAddress hands out every function as the same untyped pointer.
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(wine, name)));
}

std::string On(IRawElementProviderSimple* element) {
  return " on " + Described(element);
}

// Set while a tree is being written: Wine's handling of the request, or a
// provider, may ask the window again, which must not nest a second tree.
thread_local bool writing_tree = false;

}  // namespace

extern "C" {

BOOL WINAPI UiaClientsAreListening() { return TRUE; }

HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple* element,
                                       EVENTID id) {
  WriteLine("event " + EventWord(id) + On(element));
  static const auto wine =
      Wine<RaiseAutomationEvent>("UiaRaiseAutomationEvent");
  return wine != nullptr ? wine(element, id) : S_OK;
}

HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(
    IRawElementProviderSimple* element, PROPERTYID id, VARIANT /*old_value*/,
    VARIANT new_value) {
  WriteLine("property " + PropertyWord(id) + " = " + ValueWords(new_value) +
            On(element));
  return S_OK;
}

HRESULT WINAPI UiaRaiseStructureChangedEvent(IRawElementProviderSimple* element,
                                             StructureChangeType change,
                                             int* /*runtime_id*/,
                                             int /*runtime_id_length*/) {
  WriteLine("structure " + StructureChangeWord(change) + On(element));
  return S_OK;
}

HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple* element,
                                         NotificationKind kind,
                                         NotificationProcessing processing,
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
  if (root != nullptr && lparam == UiaRootObjectId && outermost) {
    writing_tree = true;
    WriteTree(root);
  }
  static const auto wine =
      Wine<ReturnRawElementProvider>("UiaReturnRawElementProvider");
  const LRESULT answer =
      wine != nullptr ? wine(window, wparam, lparam, root) : 0;
  if (outermost) writing_tree = false;
  return answer;
}

}  // extern "C"
