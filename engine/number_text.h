#ifndef BREVALON_ENGINE_NUMBER_TEXT_H_
#define BREVALON_ENGINE_NUMBER_TEXT_H_

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "engine/number_format.h"
#include "engine/saved_entry.h"

namespace brevalon {

// The number at the start of `text`: blanks, an optional sign, digits, one
// decimal point ("." in every locale), digits; the rest is ignored and a text
// without a leading number reads 0. Empty only for a number too large for a
// double; one too small reads as 0 or the nearest double.
std::optional<double> TextToNumber(std::string_view text);

// The shortest plain decimal text that reads back as exactly `value`: no
// exponent, no grouping, no trailing zeros, "." as decimal point. `value`
// must be finite.
std::string NumberToText(double value);

template <std::integral Integer>
std::string NumberToText(Integer value) {
  return std::to_string(value);
}

// A saved text comes back unchanged, a saved number as above.
std::string NumberToText(const SavedEntry& entry);

// `value` with exactly `decimals` digits (0 to 3) after the decimal separator
// of `format`, a digit before it and the digit grouping of `format`.
std::string FormatFixed(double value, int decimals, const NumberFormat& format);

}  // namespace brevalon

#endif  // BREVALON_ENGINE_NUMBER_TEXT_H_
