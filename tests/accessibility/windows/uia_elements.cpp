/*
 * Writes a provider's element tree to the recorder's log as indented lines, one per element,
 * reading properties straight from IRawElementProviderSimple and finding children through
 * IRawElementProviderFragment navigation. Held and Property tie COM references and VARIANTs to a
 * scope, so each one a call returns is released. WriteTree puts a title line first and starts at
 * depth 1; TreeWriter recurses with one count of written elements for the whole walk and cuts a
 * branch short once the tree grows too large or too deep. Described and ValueWords turn an element
 * or a variant into the recorder's words.
 */
#include "uia_elements.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "uia_log.h"
#include "uia_words.h"

namespace brevalon::uia_recorder {
namespace {

// A tree deeper or larger than this is a provider that navigates in a
// circle; the recording says so instead of hanging the program.
constexpr int kDeepest = 40;
constexpr int kMostElements = 2000;

// A COM reference, released when it goes out of scope.
template <typename Interface>
class Held {
 public:
  Held() = default;
  // The source is left null, so only one destructor releases the pointer.
  Held(Held&& other) noexcept : pointer_(std::exchange(other.pointer_, {})) {}
  Held& operator=(Held&& other) noexcept {
    // Swapping hands the old pointer to `other`, which releases it when it goes: in WriteChildren
    // the previous child is released at the end of that loop pass.
    std::swap(pointer_, other.pointer_);
    return *this;
  }
  ~Held() {
    if (pointer_) pointer_->Release();
  }
  Interface* get() const { return pointer_; }
  // For a call that fills the pointer; here it is only used on an empty Held.
  Interface** out() { return &pointer_; }

 private:
  Interface* pointer_ = nullptr;
};

// A property's value, cleared when it goes out of scope.
class Property {
 public:
  Property(IRawElementProviderSimple* element, PROPERTYID id) {
    VariantInit(&value_);
    if (element == nullptr || FAILED(element->GetPropertyValue(id, &value_))) {
      // On a null element or a failed call the value is reset to VT_EMPTY, so the accessors give
      // 0, false or empty text and VariantClear has nothing to free.
      VariantInit(&value_);
    }
  }
  Property(const Property&) = delete;
  Property& operator=(const Property&) = delete;
  ~Property() { VariantClear(&value_); }

  // A value of another type reads as 0 rather than failing.
  int Int() const { return value_.vt == VT_I4 ? value_.lVal : 0; }
  bool Bool() const {
    return value_.vt == VT_BOOL && value_.boolVal != VARIANT_FALSE;
  }
  std::wstring Text() const {
    if (value_.vt != VT_BSTR) return {};
    return std::wstring(TextOf(value_.bstrVal));
  }

 private:
  VARIANT value_;
};

std::string Indent(int depth) { return std::string(2 * depth, ' '); }

std::string Rectangle(IRawElementProviderFragment* fragment) {
  UiaRect rect{};
  if (FAILED(fragment->get_BoundingRectangle(&rect))) return " at (unknown)";
  char words[96];
  std::snprintf(words, sizeof words, " at %ld,%ld %ldx%ld",
                std::lround(rect.left), std::lround(rect.top),
                std::lround(rect.width), std::lround(rect.height));
  // Flags sizes of zero or less: a 0 x 20 element at 10,10 gives " at 10,10 0x20 zero-size".
  const bool zero_size = rect.width <= 0 || rect.height <= 0;
  return std::string(words) + (zero_size ? " zero-size" : "");
}

// An element's line of the tree: type, name, place and size, and the
// states a screen reader acts on.
std::string ElementLine(IRawElementProviderSimple* element,
                        IRawElementProviderFragment* fragment, int depth) {
  std::string line = Indent(depth) + Described(element);
  if (fragment != nullptr) line += Rectangle(fragment);
  if (Property(element, UIA_HasKeyboardFocusPropertyId).Bool()) {
    line += " focused";
  }
  if (Property(element, UIA_IsKeyboardFocusablePropertyId).Bool()) {
    line += " focusable";
  }
  if (Property(element, UIA_IsDialogPropertyId).Bool()) line += " dialog";
  return line;
}

class TreeWriter {
 public:
  void Write(IRawElementProviderFragment* fragment, int depth) {
    Held<IRawElementProviderSimple> element;
    // If the query fails, element stays null; Property then reads every value as empty, and the
    // line becomes `(no type) ""`.
    fragment->QueryInterface(__uuidof(IRawElementProviderSimple),
                             reinterpret_cast<void**>(element.out()));
    WriteLine(ElementLine(element.get(), fragment, depth));
    ++written_;
    WriteChildren(fragment, depth + 1);
  }

 private:
  void WriteChildren(IRawElementProviderFragment* parent, int depth) {
    Held<IRawElementProviderFragment> child;
    parent->Navigate(NavigateDirection_FirstChild, child.out());
    while (child.get() != nullptr) {
      // Checked before each child, so a branch gets at most one cut-off line; written_ counts the
      // whole tree, so once 2,000 lines are written every later child is cut, and below depth 40
      // each child is cut.
      if (written_ >= kMostElements || depth > kDeepest) {
        WriteLine(Indent(depth) + "(cut off here)");
        return;
      }
      Write(child.get(), depth);
      Held<IRawElementProviderFragment> sibling;
      // The next sibling is fetched while the current child is still held, before the move lets it
      // go.
      child.get()->Navigate(NavigateDirection_NextSibling, sibling.out());
      child = std::move(sibling);
    }
  }

  int written_ = 0;
};

}  // namespace

// The length comes from the BSTR's prefix, so embedded nulls are kept; null gives an empty view.
std::wstring_view TextOf(BSTR text) {
  if (text == nullptr) return {};
  return {text, SysStringLen(text)};
}

std::string Described(IRawElementProviderSimple* element) {
  // A type of 0 stands for a missing or non-integer property and is written as "(no type)".
  const int type = Property(element, UIA_ControlTypePropertyId).Int();
  const std::wstring name = Property(element, UIA_NamePropertyId).Text();
  return (type != 0 ? ControlTypeWord(type) : std::string("(no type)")) + " " +
         Quoted(name);
}

std::string ValueWords(const VARIANT& value) {
  switch (value.vt) {
    case VT_BSTR:
      return Quoted(TextOf(value.bstrVal));
    case VT_I4:
      return std::to_string(value.lVal);
    case VT_BOOL:
      return value.boolVal != VARIANT_FALSE ? "true" : "false";
    case VT_R8: {
      char words[32];
      // Shortest of fixed or exponent form: 0.5 gives "0.5", 0.0000001 gives "1e-07".
      std::snprintf(words, sizeof words, "%g", value.dblVal);
      return words;
    }
    case VT_EMPTY:
      return "(empty)";
    default:
      // Other types are named by their numeric VARTYPE.
      return "(variant type " + std::to_string(value.vt) + ")";
  }
}

void WriteTree(IRawElementProviderSimple* root) {
  WriteLine("tree of " + Quoted(Property(root, UIA_NamePropertyId).Text()));
  Held<IRawElementProviderFragment> fragment;
  root->QueryInterface(__uuidof(IRawElementProviderFragment),
                       reinterpret_cast<void**>(fragment.out()));
  // A root without the fragment interface is written as one line with no place and no children.
  if (fragment.get() != nullptr) {
    // A fresh writer each call, so the element count starts again at zero for every tree.
    TreeWriter().Write(fragment.get(), 1);
  } else {
    WriteLine(ElementLine(root, nullptr, 1));
  }
  WriteLine("end of tree");
}

}  // namespace brevalon::uia_recorder
