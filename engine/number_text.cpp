#include "engine/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace brevalon {
namespace {

using Limits = std::numeric_limits<double>;

constexpr int kMostDecimals = 3;

// Below 1, the shortest text that reads back exactly ends at most
// max_digits10 - 1 places after the first digit of the smallest normal double,
// at the 324th place; the subnormals below it lie about 4.9e-324 apart, so
// that place tells them apart too.
constexpr int kMostIntegerDigits = Limits::max_exponent10 + 1;
constexpr int kMostFractionDigits =
    (1 - Limits::min_exponent10) + (Limits::max_digits10 - 1);

// The longest plain decimal text of a double, sign included: the largest
// double with FormatFixed's decimals, or "0." and the most fraction digits.
constexpr std::size_t kLongestNumberText =
    1 +
    std::max(kMostIntegerDigits + 1 + kMostDecimals, 2 + kMostFractionDigits);
using NumberBuffer = std::array<char, kLongestNumberText>;

// `value` in fixed notation: the shortest text that reads back exactly, or
// the given count of decimals. Should a later change outgrow the buffer, the
// caller gets an exception (CalcSpeed then shows no result) instead of
// whatever the buffer held.
template <typename... Decimals>
std::string_view WriteFixed(NumberBuffer& buffer, double value,
                            Decimals... decimals) {
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                    std::chars_format::fixed, decimals...);
  if (result.ec != std::errc()) {
    throw std::length_error("number text longer than its buffer");
  }
  return {buffer.data(), result.ptr};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos;
}

// Inserts the group separator into a run of integer digits.
std::string GroupDigits(std::string_view digits, const NumberFormat& format) {
  if (format.primary_group_size <= 0 || format.group_separator.empty()) {
    return std::string(digits);
  }
  const auto secondary = format.secondary_group_size > 0
                             ? format.secondary_group_size
                             : format.primary_group_size;
  // Walk from the right, collecting groups, then join them left to right.
  std::string grouped;
  auto end = digits.size();
  auto size = static_cast<std::size_t>(format.primary_group_size);
  std::vector<std::string_view> groups;
  while (end > size) {
    groups.push_back(digits.substr(end - size, size));
    end -= size;
    size = static_cast<std::size_t>(secondary);
  }
  grouped.append(digits.substr(0, end));
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
    grouped.append(format.group_separator);
    grouped.append(*group);
  }
  return grouped;
}

}  // namespace

std::optional<double> TextToNumber(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  const std::size_t start = pos;
  const std::size_t integer_end = SkipDigits(text, start);
  std::size_t end = integer_end;
  if (end < text.size() && text[end] == '.') end = SkipDigits(text, end + 1);

  const std::string_view number = text.substr(start, end - start);
  if (std::none_of(number.begin(), number.end(), IsDigit)) return 0.0;

  double value = 0.0;
  const auto result =
      std::from_chars(number.data(), number.data() + number.size(), value,
                      std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) {
    // Out of range either way: too large when a non-zero digit stands
    // before the point, otherwise too small, which reads as 0.
    const auto integer_part = text.substr(start, integer_end - start);
    const bool too_large =
        integer_part.find_first_not_of('0') != std::string_view::npos;
    if (too_large) return std::nullopt;
    value = 0.0;
  }
  return negative ? -value : value;
}

std::string NumberToText(double value) {
  if (value == 0.0) value = 0.0;  // no "-0"
  NumberBuffer buffer;
  return std::string(WriteFixed(buffer, value));
}

std::string NumberToText(const SavedEntry& entry) {
  if (const auto* text = std::get_if<std::string>(&entry)) return *text;
  return NumberToText(std::get<double>(entry));
}

std::string FormatFixed(double value, int decimals,
                        const NumberFormat& format) {
  decimals = std::clamp(decimals, 0, kMostDecimals);
  NumberBuffer buffer;
  std::string_view plain = WriteFixed(buffer, value, decimals);

  std::string text;
  if (!plain.empty() && plain.front() == '-') {
    text.push_back('-');
    plain.remove_prefix(1);
  }
  const auto point = plain.find('.');
  text.append(GroupDigits(plain.substr(0, point), format));
  if (point != std::string_view::npos) {
    text.append(format.decimal_separator);
    text.append(plain.substr(point + 1));
  }
  return text;
}

}  // namespace brevalon
