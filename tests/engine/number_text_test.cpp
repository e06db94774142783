/*
 * Pins down by example three conversions between numbers and text. TextToNumber reads the leading
 * decimal number after blanks, gives 0 where none is found, and gives no value only when the
 * digits overflow a double. NumberToText writes the shortest text that reads back to the same
 * double, with no exponent, and also takes int16 values and saved entries. FormatFixed rounds to a
 * count of decimals and groups digits by a NumberFormat; each parameterized suite names its cases
 * with a lambda.
 */
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "tests/engine/case_names.h"

namespace brevalon {
namespace {

struct TextToNumberCase {
  std::string text;
  // No value only for numbers too large for a double; text with no leading number expects 0, not
  // an empty result.
  std::optional<double> expected;
};

class TextToNumberTest : public ::testing::TestWithParam<TextToNumberCase> {};

TEST_P(TextToNumberTest, ReadsTheLeadingNumber) {
  const auto& c = GetParam();
  const auto value = TextToNumber(c.text);
  // Presence is compared first so that a case expecting no value stops here instead of
  // dereferencing an empty optional below.
  ASSERT_EQ(value.has_value(), c.expected.has_value());
  if (value) {
    EXPECT_EQ(*value, *c.expected);
  }
}

// The parse stops at the first character that cannot extend the number: "1e5" gives 1 since
// exponents are not read, "0x10" gives 0 and "1.2.3" gives 1.2. Long digit runs are rounded
// correctly: 9007199254740993 is 2^53 + 1 and lands on the even neighbour 2^53. Tiny values
// underflow to 0 rather than to no value.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToNumberTest,
    ::testing::Values(
        TextToNumberCase{"0.010", 0.01}, TextToNumberCase{"400.0", 400},
        TextToNumberCase{"0.25in", 0.25}, TextToNumberCase{".25", 0.25},
        TextToNumberCase{"0.1", 0.1}, TextToNumberCase{"0.1046", 0.1046},
        TextToNumberCase{"", 0}, TextToNumberCase{"abc", 0},
        TextToNumberCase{"0,25", 0}, TextToNumberCase{"1e5", 1},
        TextToNumberCase{"5.", 5}, TextToNumberCase{".", 0},
        TextToNumberCase{"-", 0}, TextToNumberCase{"-.5", -0.5},
        TextToNumberCase{"-2.5", -2.5}, TextToNumberCase{"+3", 3},
        TextToNumberCase{"  240 W", 240}, TextToNumberCase{"\t7", 7},
        TextToNumberCase{"1.2.3", 1.2}, TextToNumberCase{"--1", 0},
        TextToNumberCase{"0x10", 0}, TextToNumberCase{"\xEF\xBC\x95", 0},
        TextToNumberCase{"9007199254740993", 9007199254740992.0},
        TextToNumberCase{"1" + std::string(300, '0'), 1e300},
        TextToNumberCase{"1" + std::string(400, '0'), std::nullopt},
        TextToNumberCase{"-1" + std::string(400, '0'), std::nullopt},
        TextToNumberCase{"0000" + std::string(400, '0') + "7", 7},
        TextToNumberCase{"0." + std::string(400, '0') + "1", 0},
        TextToNumberCase{"-0." + std::string(400, '0') + "1", 0},
        TextToNumberCase{"0." + std::string(5000, '3'), 1.0 / 3}),
    [](const auto& info) { return testing::NamePart(info.param.text); });

// 5 times ten to the minus 324 lies nearest the smallest subnormal double, so subnormal results
// must not be flushed to zero.
TEST(TextToNumberTest, ReadsTheSmallestDoubles) {
  EXPECT_EQ(TextToNumber("0." + std::string(323, '0') + "5"),
            std::numeric_limits<double>::denorm_min());
}

// Negative zero prints as "0", and both 1e21 and 2.5e-7 are spelled out in plain digits.
TEST(NumberToTextTest, GivesTheShortestPlainText) {
  const std::pair<double, const char*> cases[] = {
      {0.001, "0.001"}, {0.1046, "0.1046"},
      {1.25, "1.25"},   {240, "240"},
      {400, "400"},     {0.002, "0.002"},
      {-3, "-3"},       {-0.0, "0"},
      {0, "0"},         {1e21, "1000000000000000000000"},
      {0.1, "0.1"},     {2.5e-7, "0.00000025"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(NumberToText(value), text) << value;
  }
}

// Each value must read back exactly, and the extremes check that the plain-digit form holds at
// both ends of the double range.
TEST(NumberToTextTest, ReadsBackExactlyAndNeverUsesAnExponent) {
  const double values[] = {0.1046, 1.0 / 3, 76373.12345678, 1e300, -1e-300,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::lowest(),
                           // The longest texts: 324 places after the point.
                           -std::numeric_limits<double>::min(),
                           -std::numeric_limits<double>::denorm_min()};
  for (double value : values) {
    const std::string text = NumberToText(value);
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    EXPECT_EQ(TextToNumber(text), value) << text;
  }
}

TEST(NumberToTextTest, WholeNumbersAndSavedEntries) {
  EXPECT_EQ(NumberToText(std::int16_t{1}), "1");
  EXPECT_EQ(NumberToText(std::int16_t{-32768}), "-32768");
  EXPECT_EQ(NumberToText(SavedEntry{1.0}), "1");
  // A saved text comes back exactly as typed, not normalised.
  EXPECT_EQ(NumberToText(SavedEntry{std::string("0.010")}), "0.010");
  EXPECT_EQ(NumberToText(SavedEntry{std::string(".5")}), ".5");
}

// A number format and the name its cases go by.
struct Locale {
  std::string name;
  NumberFormat format;
};

struct FormatCase {
  double value;
  int decimals;
  Locale locale;
  std::string expected;
};

class FormatFixedTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixedTest, RoundsAndGroups) {
  const auto& c = GetParam();
  EXPECT_EQ(FormatFixed(c.value, c.decimals, c.locale.format), c.expected);
}

// The NumberFormat fields are taken here as the decimal point, the group separator, then the size
// of the group nearest the point and of the groups further left: kIndian's 3 and 2 give 12,34,567.
const Locale kUs{"Us", {".", ",", 3, 3}};
const Locale kGerman{"German", {",", ".", 3, 3}};
const Locale kIndian{"Indian", {".", ",", 3, 2}};
const Locale kNarrowSpace{"NarrowSpace", {",", "\u202F", 3, 3}};
const Locale kUngrouped{"Ungrouped", {".", "", 0, 0}};

// Rounding may carry into a new digit and a new group, as 999.97 to one place gives 1,000.0. The
// decimals are held to 0 through 3: 7 gives three places and -1 gives none, so 2.6 rounds to 3.
INSTANTIATE_TEST_SUITE_P(
    Formats, FormatFixedTest,
    ::testing::Values(
        FormatCase{4811.397, 0, kUs, "4,811"},
        FormatCase{62.381, 2, kUs, "62.38"},
        FormatCase{0.0296, 3, kUs, "0.030"},
        FormatCase{999.97, 1, kUs, "1,000.0"},
        FormatCase{9.99992, 3, kUs, "10.000"},
        FormatCase{40.1035, 2, kUs, "40.10"},
        FormatCase{0.022, 3, kUs, "0.022"}, FormatCase{999.0, 0, kUs, "999"},
        FormatCase{1234567.0, 0, kUs, "1,234,567"},
        FormatCase{-1234.5, 1, kUs, "-1,234.5"},
        FormatCase{62.381, 2, kGerman, "62,38"},
        FormatCase{76373.4, 0, kGerman, "76.373"},
        FormatCase{1234567.0, 1, kIndian, "12,34,567.0"},
        FormatCase{1234567.891, 3, kNarrowSpace, "1\u202F234\u202F567,891"},
        FormatCase{4811.397, 0, kUngrouped, "4811"},
        FormatCase{2.5, 7, kUs, "2.500"}, FormatCase{2.6, -1, kUs, "3"}),
    [](const auto& info) {
      const FormatCase& c = info.param;
      return testing::CaseName({testing::NamePart(c.value),
                                testing::NamePart(std::to_string(c.decimals)),
                                c.locale.name});
    });

}  // namespace
}  // namespace brevalon
