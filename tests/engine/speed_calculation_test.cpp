/*
 * Drives the speed calculation through FakeCalculator, which holds the material, power and
 * thickness texts, runs one calculation per Run(), and records the result text, each message
 * shown, each rewrite of the thickness field, the saved entries and how often the number format
 * was read. The cases fix the order of a run: an empty material or power ends it silently; a layer
 * count is rounded down and written back; the thickness or layer count is checked and saved; the
 * power is checked; PVC shows its warning; then the result is formatted.
 */
#include "engine/speed_calculation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/engine/case_names.h"
#include "tests/support/fake_calculator.h"

namespace brevalon {
namespace {

using ::testing::ElementsAre;
using testing::FakeCalculator;
using ::testing::IsEmpty;
using testing::ShownMessage;

const std::string kLayerMessage =
    "Please enter the number of layers (from 1 to 8 layers)";
const std::string kFumeMessage =
    "Please note that cutting PVC produces a significant amount of hazardous "
    "fumes. Care must be taken to properly extract the fumes caused by "
    "cutting this material.";

// Limits are passed as text so each case states exactly how a limit is written, such as "0.1046".
std::string ThicknessMessage(const std::string& min, const std::string& max) {
  return "Please enter a thickness value in the range of " + min + " to " +
         max + " inches";
}

std::string PowerMessage(const std::string& material, const std::string& min,
                         const std::string& max) {
  return "For " + material +
         ", please select a laser power value in the range of " + min + " to " +
         max + " Watts";
}

struct CalcCase {
  std::string material;
  std::string power;
  std::string thickness;
  std::string result;
  std::string rejection;  // empty: none
};

class CalcSpeedResultTest : public ::testing::TestWithParam<CalcCase> {};

// Every run ends in a result or in one rejection with an empty result.
TEST_P(CalcSpeedResultTest, GivesTheResultOrOneRejection) {
  const CalcCase& c = GetParam();
  FakeCalculator calc;
  calc.material = c.material;
  calc.power = c.power;
  calc.thickness = c.thickness;
  calc.Run();

  EXPECT_EQ(calc.result, c.result);
  if (c.rejection.empty()) {
    EXPECT_THAT(calc.messages, IsEmpty());
  } else {
    // A rejection has no icon and no title, and while it is open the result still holds its text
    // from before the run; the result is emptied only afterwards, which the check above covers.
    EXPECT_THAT(calc.messages,
                ElementsAre(ShownMessage{c.rejection, MessageIcon::None,
                                         std::nullopt, "previous"}));
  }
}

// Decimals follow bands of the speed: 1000 and up gives none with grouping, 100 to 1000 gives one,
// 10 to 100 two, and below 10 three, as in 214.9 and 10.58. Airbag Material reads the thickness as
// a layer count, so an empty count is rejected like 0.5, whereas an empty power or material ends
// silently. A power of "abc" or blanks reads as 0 and fails the range check. For Steel - Mild,
// power "400" selects the 0.001 to 0.25 limits and a faster speed.
INSTANTIATE_TEST_SUITE_P(
    Results, CalcSpeedResultTest,
    ::testing::Values(
        // Start-up defaults and one result in each band of decimals.
        CalcCase{"ABS", "240", "0.010", "4,811", ""},
        CalcCase{"ABS", "240", "1.25", "7.103", ""},
        CalcCase{"Acrylic", "240", "1.25", "10.58", ""},
        CalcCase{"ABS", "240", "0.1", "214.9", ""},
        CalcCase{"Acrylic", "240", "0.002", "76,373", ""},
        CalcCase{"Polyethylene", "1", "1.25", "0.022", ""},
        // Decimals follow the unrounded speed; trailing zeros stay.
        CalcCase{"ABS", "240", "0.97022", "10.000", ""},
        CalcCase{"ABS", "240", "0.032018", "1,000.0", ""},
        CalcCase{"Steel - Stainless", "240", "0.1046", "7.190", ""},
        CalcCase{"Airbag Material", "240", "3", "652.0", ""},
        // Limits are inclusive.
        CalcCase{"ABS", "240", "0.002", "42,255", ""},
        CalcCase{"Steel - Mild", "400", "0.25", "11.76", ""},
        CalcCase{"Steel - Stainless", "400", "0.001", "960.8", ""},
        CalcCase{"Airbag Material", "50", "8", "52.98", ""},
        CalcCase{"ABS", "1", "0.010", "20.05", ""},
        CalcCase{"ABS", "240", "0.0019", "", ThicknessMessage("0.002", "1.25")},
        CalcCase{"ABS", "240", "1.26", "", ThicknessMessage("0.002", "1.25")},
        CalcCase{"ABS", "241", "0.010", "", PowerMessage("ABS", "1", "240")},
        // The steel variant follows the exact power text only.
        CalcCase{"Steel - Mild", "240", "0.1", "40.10", ""},
        CalcCase{"Steel - Mild", "300", "0.1", "40.10", ""},
        CalcCase{"Steel - Mild", "399", "0.1", "40.10", ""},
        CalcCase{"Steel - Mild", "400.0", "0.1", "40.10", ""},
        CalcCase{"Steel - Mild", "400", "0.1", "111.6", ""},
        CalcCase{"Steel - Mild", "400.0", "0.25", "",
                 ThicknessMessage("0.001", "0.1046")},
        CalcCase{"Steel - Mild", "400", "0.26", "",
                 ThicknessMessage("0.001", "0.25")},
        // The thickness is checked before the power.
        CalcCase{"Steel - Mild", "200", "0.2", "",
                 ThicknessMessage("0.001", "0.1046")},
        CalcCase{"Steel - Mild", "200", "0.1", "",
                 PowerMessage("Steel - Mild", "240", "400")},
        CalcCase{"Airbag Material", "40", "3", "",
                 PowerMessage("Airbag Material", "50", "240")},
        CalcCase{"Wood", "abc", "0.1", "", PowerMessage("Wood", "1", "240")},
        // Layer counts are rounded down before the check.
        CalcCase{"Airbag Material", "240", "2.7", "962.3", ""},
        CalcCase{"Airbag Material", "240", "8.9", "254.3", ""},
        CalcCase{"Airbag Material", "240", "0.5", "", kLayerMessage},
        CalcCase{"Airbag Material", "240", "", "", kLayerMessage},
        CalcCase{"Airbag Material", "240", "-2.5", "", kLayerMessage},
        CalcCase{"Airbag Material", "240", "9", "", kLayerMessage},
        // Texts as typed.
        CalcCase{"ABS", "240", ".5", "24.47", ""},
        CalcCase{"ABS", "240", "0.5in", "24.47", ""},
        CalcCase{"ABS", " 240", "0,5", "", ThicknessMessage("0.002", "1.25")},
        CalcCase{"ABS", "   ", "0.010", "", PowerMessage("ABS", "1", "240")},
        CalcCase{"ABS", "240", "0." + std::string(400, '0') + "1", "",
                 ThicknessMessage("0.002", "1.25")},
        // Missing inputs and numbers beyond a double end silently.
        CalcCase{"ABS", "", "0.010", "", ""},
        CalcCase{"", "240", "0.010", "", ""},
        CalcCase{"ABS", "240", "1" + std::string(400, '0'), "", ""},
        CalcCase{"ABS", "1" + std::string(400, '0'), "0.010", "", ""},
        CalcCase{"Airbag Material", "240", "9" + std::string(400, '9'), "",
                 ""}),
    [](const auto& info) {
      const CalcCase& c = info.param;
      return testing::CaseName({testing::MaterialNamePart(c.material),
                                testing::NamePart(c.power),
                                testing::NamePart(c.thickness)});
    });

// Run twice so the second warning records the result the first run wrote: the warning appears on
// every run, before the new result is set.
TEST(CalcSpeedTest, PvcWarnsBeforeEveryResult) {
  FakeCalculator calc;
  calc.material = "PVC";
  calc.power = "240";
  calc.thickness = "0.010";
  calc.Run();
  calc.Run();

  const ShownMessage warning{kFumeMessage, MessageIcon::Warning,
                             "Hazardous Fumes!", "previous"};
  ShownMessage second = warning;
  second.result_while_open = "4,210";
  EXPECT_THAT(calc.messages, ElementsAre(warning, second));
  EXPECT_EQ(calc.result, "4,210");
}

// Each rejection is the only message, so the fume warning comes after both range checks.
TEST(CalcSpeedTest, PvcRejectionsComeWithoutTheWarning) {
  for (const auto& [power, thickness, message] :
       {std::tuple{"240", "2", ThicknessMessage("0.002", "1.25")},
        std::tuple{"300", "0.1", PowerMessage("PVC", "1", "240")}}) {
    FakeCalculator calc;
    calc.material = "PVC";
    calc.power = power;
    calc.thickness = thickness;
    calc.Run();
    ASSERT_EQ(calc.messages.size(), 1u);
    EXPECT_EQ(calc.messages[0].prompt, message);
    EXPECT_EQ(calc.result, "");
  }
}

// The initial saved thickness is the text "0.010". The rejected 0.2 leaves it, while 0.10 is saved
// with its trailing zero even though the power check then fails. The saved layer count keeps its
// initial 1.0 through a steel run.
TEST(CalcSpeedTest, SavesTheAcceptedThicknessAsTypedBeforeThePowerCheck) {
  FakeCalculator calc;
  calc.material = "Steel - Mild";
  calc.power = "200";
  calc.thickness = "0.2";  // rejected: nothing saved
  calc.Run();
  EXPECT_EQ(calc.saved.SavedThickness, SavedEntry{std::string("0.010")});

  calc.thickness = "0.10";  // accepted, then the power is rejected
  calc.Run();
  EXPECT_EQ(calc.saved.SavedThickness, SavedEntry{std::string("0.10")});
  EXPECT_EQ(calc.saved.SavedLayers, SavedEntry{1.0});
  EXPECT_EQ(calc.result, "");
}

// Rounding is downward, so -0.5 is written as -1 and -0 as 0. Every typed count is rewritten, but
// only 2 and 3 pass the range check, so 3 stays saved. The later run shows that the count 4 is
// saved before power 40 is rejected, and that a layer run leaves the saved thickness alone.
TEST(CalcSpeedTest, RewritesTheLayerCountOnEveryRunAndSavesAcceptedOnes) {
  FakeCalculator calc;
  calc.material = "Airbag Material";
  calc.power = "240";
  for (const char* typed : {"2.7", "3", "9", "-0.5", "-0"}) {
    calc.thickness = typed;
    calc.Run();
  }
  EXPECT_THAT(calc.thickness_writes, ElementsAre("2", "3", "9", "-1", "0"));
  EXPECT_EQ(calc.saved.SavedLayers, SavedEntry{std::string("3")});

  calc.power = "40";
  calc.thickness = "4";
  calc.Run();
  EXPECT_EQ(calc.saved.SavedLayers, SavedEntry{std::string("4")});
  EXPECT_EQ(calc.saved.SavedThickness, SavedEntry{std::string("0.010")});
}

// An empty power stops the run before the layer count is read, so the typed 2.7 is neither
// rewritten nor saved.
TEST(CalcSpeedTest, MissingInputsChangeNothingButTheResult) {
  FakeCalculator calc;
  calc.material = "Airbag Material";
  calc.power = "";
  calc.thickness = "2.7";
  calc.Run();
  EXPECT_EQ(calc.result, "");
  EXPECT_EQ(calc.thickness, "2.7");
  EXPECT_THAT(calc.thickness_writes, IsEmpty());
  EXPECT_THAT(calc.messages, IsEmpty());
  EXPECT_EQ(calc.saved.SavedLayers, SavedEntry{1.0});
}

// A power beyond a double stops the run silently, but only after the layer count was rounded,
// written back and saved.
TEST(CalcSpeedTest, FailureKeepsWhatEarlierStepsDid) {
  FakeCalculator calc;
  calc.material = "Airbag Material";
  calc.power = "1" + std::string(400, '0');
  calc.thickness = "2.7";
  calc.Run();
  EXPECT_EQ(calc.result, "");
  EXPECT_THAT(calc.messages, IsEmpty());
  EXPECT_EQ(calc.thickness, "2");
  EXPECT_EQ(calc.saved.SavedLayers, SavedEntry{std::string("2")});
}

// Each shown result reads the user's format once, so two successful runs give two reads; 76373 and
// 40.10 come out with a period for grouping and a comma for the point.
TEST(CalcSpeedTest, FormatsWithTheUsersNumberFormatWhenTheResultIsShown) {
  FakeCalculator calc;
  calc.material = "Acrylic";
  calc.power = "240";
  calc.thickness = "0.002";
  calc.format = {",", ".", 3, 3};
  calc.Run();
  EXPECT_EQ(calc.result, "76.373");

  calc.material = "Steel - Mild";
  calc.thickness = "0.1";
  calc.Run();
  EXPECT_EQ(calc.result, "40,10");

  // Rejections read no number format, and the limits keep their point.
  calc.thickness = "0.2";
  calc.Run();
  EXPECT_EQ(calc.messages.back().prompt, ThicknessMessage("0.001", "0.1046"));
  EXPECT_EQ(calc.format_reads, 2);
}

}  // namespace
}  // namespace brevalon
