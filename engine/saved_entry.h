#ifndef BREVALON_ENGINE_SAVED_ENTRY_H_
#define BREVALON_ENGINE_SAVED_ENTRY_H_

#include <string>
#include <string_view>
#include <variant>

namespace brevalon {

// A last accepted thickness or layer count: the window starts it from a
// number or a text, the calculation writes the accepted text.
using SavedEntry = std::variant<double, std::string>;

// The thickness the calculator starts from, as its box shows it.
inline constexpr std::string_view kDefaultThickness = "0.010";

// The calculator window's two saved entries, as they start.
struct SavedEntries {
  SavedEntry SavedThickness = std::string(kDefaultThickness);
  SavedEntry SavedLayers = 1.0;
};

}  // namespace brevalon

#endif  // BREVALON_ENGINE_SAVED_ENTRY_H_
