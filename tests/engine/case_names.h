#ifndef BREVALON_TESTS_ENGINE_CASE_NAMES_H_
#define BREVALON_TESTS_ENGINE_CASE_NAMES_H_

#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>

// Parameterised cases are named after their inputs, so that a case keeps its
// name from build to build and --gtest_filter or ctest -R finds it again.
// GoogleTest refuses a duplicate or malformed name when the cases are listed,
// so a clash fails the build's test discovery rather than going unseen.

namespace brevalon::testing {

inline bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9');
}

// One character of an input text: "p" for the point and "m" for the minus
// of a number, "_" for a blank, a word for the rarer marks and the hex code
// of any other byte.
inline std::string SpelledOut(char c) {
  switch (c) {
    case '.':
      return "p";
    case '-':
      return "m";
    case ' ':
      return "_";
    case '+':
      return "plus";
    case ',':
      return "comma";
    case '\t':
      return "tab";
    default:
      break;
  }
  if (IsNameCharacter(c)) return std::string(1, c);
  constexpr std::string_view kHex = "0123456789ABCDEF";
  const auto byte = static_cast<unsigned char>(c);
  return {'x', kHex[byte / 16], kHex[byte % 16]};
}

// An input text as part of a name; a long one is cut short and carries its
// length, which tells apart the long texts the cases use.
inline std::string NamePart(std::string_view text) {
  constexpr std::size_t kLongest = 16;
  constexpr std::size_t kShownOfLong = 10;
  if (text.empty()) return "Empty";
  if (text.size() > kLongest) {
    return NamePart(text.substr(0, kShownOfLong)) + "_" +
           std::to_string(text.size()) + "chars";
  }
  std::string part;
  for (const char c : text) part += SpelledOut(c);
  return part;
}

inline std::string NamePart(double value) {
  char buffer[32];  // the shortest text of a double takes 24 at most
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return NamePart(std::string_view(buffer, end));
}

// A material's words run together: "Steel - Mild" gives "SteelMild".
inline std::string MaterialNamePart(std::string_view material) {
  std::string words(material);
  std::erase_if(words, [](char c) { return !IsNameCharacter(c); });
  return NamePart(words);
}

inline std::string CaseName(std::initializer_list<std::string> parts) {
  std::string name;
  for (const auto& part : parts) {
    if (!name.empty()) name += '_';
    name += part;
  }
  return name;
}

}  // namespace brevalon::testing

#endif  // BREVALON_TESTS_ENGINE_CASE_NAMES_H_
