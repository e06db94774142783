/*
 * Checks the material catalogue's answers: the order of its names, which steel row a power text
 * picks, which rows count layers or warn of fumes, and that a name must match exactly.
 * LookupMaterial takes a name and a power text and returns an optional row. The steel cases are
 * parameterised and named through case_names.h, so each case keeps a stable name.
 */
#include "engine/material_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/case_names.h"

namespace brevalon {
namespace {

using ::testing::ElementsAre;

// The whole order is checked, not just the set of names: PET comes last, so a list sorted by name
// would fail here.
TEST(MaterialCatalogueTest, NamesComeInCatalogueOrder) {
  const auto names = MaterialCatalogue::MaterialNames();
  EXPECT_THAT(std::vector<std::string_view>(names.begin(), names.end()),
              ElementsAre("ABS", "Acrylic", "Airbag Material", "Polycarbonate",
                          "Polyethylene", "Polypropylene", "Polyurethane",
                          "PVC", "Rubber", "Steel - Mild", "Steel - Stainless",
                          "Wood", "PET"));
}

// One steel case: the material and the power text passed in, and the row values the lookup must
// give back for them.
struct SteelCase {
  std::string name;
  std::string power_text;
  double thickness_max;
  double a;
  double b;
};

class SteelVariantTest : public ::testing::TestWithParam<SteelCase> {};

// Only the exact power text "400" selects the 400 W variant; texts that
// merely read as 400 do not.
TEST_P(SteelVariantTest, PowerTextChoosesTheVariant) {
  const SteelCase& c = GetParam();
  const auto row = MaterialCatalogue::LookupMaterial(c.name, c.power_text);
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->ThicknessMin, 0.001);
  EXPECT_EQ(row->ThicknessMax, c.thickness_max);
  EXPECT_EQ(row->A, c.a);
  EXPECT_EQ(row->B, c.b);
  // The power range is the same for both variants; only ThicknessMax, A and B differ between them.
  EXPECT_EQ(row->PowerMin, 240);
  EXPECT_EQ(row->PowerMax, 400);
  EXPECT_EQ(row->Model, ModelKind::Exponential);
  EXPECT_FALSE(row->FumeWarning);
}

INSTANTIATE_TEST_SUITE_P(
    Steels, SteelVariantTest,
    ::testing::Values(SteelCase{"Steel - Mild", "400", 0.25, 500, -15},
                      SteelCase{"Steel - Mild", "400.0", 0.1046, 400, -23},
                      SteelCase{"Steel - Mild", "0400", 0.1046, 400, -23},
                      SteelCase{"Steel - Mild", "399", 0.1046, 400, -23},
                      SteelCase{"Steel - Mild", "240", 0.1046, 400, -23},
                      SteelCase{"Steel - Mild", " 400", 0.1046, 400, -23},
                      SteelCase{"Steel - Mild", "400 ", 0.1046, 400, -23},
                      SteelCase{"Steel - Mild", "", 0.1046, 400, -23},
                      SteelCase{"Steel - Stainless", "400", 0.1046, 1000, -40},
                      SteelCase{"Steel - Stainless", "400.0", 0.1046, 425, -39},
                      SteelCase{"Steel - Stainless", "abc", 0.1046, 425, -39}),
    [](const auto& info) {
      // Names each case from its inputs. "Steel - Mild" with "400.0" becomes SteelMild_400p0, with
      // " 400" SteelMild__400, with "400 " SteelMild_400_ and with "" SteelMild_Empty, so every
      // case here gets a distinct name.
      return testing::CaseName({testing::MaterialNamePart(info.param.name),
                                testing::NamePart(info.param.power_text)});
    });

TEST(MaterialCatalogueTest, OtherMaterialsIgnoreThePowerText) {
  for (const auto name : MaterialCatalogue::MaterialNames()) {
    if (name.starts_with("Steel")) continue;
    EXPECT_EQ(MaterialCatalogue::LookupMaterial(name, "400"),
              MaterialCatalogue::LookupMaterial(name, "240"))
        << name;
  }
  // The loop shows the rows are equal whatever the text; this line pins which row it is: ABS's
  // power tops out at 240 even when asked for 400.
  EXPECT_EQ(MaterialCatalogue::LookupMaterial("ABS", "400")->PowerMax, 240);
}

TEST(MaterialCatalogueTest, OnlyAirbagCountsLayersAndOnlyPvcWarns) {
  for (const auto name : MaterialCatalogue::MaterialNames()) {
    const auto row = MaterialCatalogue::LookupMaterial(name, "240");
    ASSERT_TRUE(row.has_value()) << name;
    EXPECT_EQ(row->Name, name);
    EXPECT_EQ(row->ThicknessMode == ThicknessUnit::Layers,
              name == "Airbag Material")
        << name;
    EXPECT_EQ(row->FumeWarning, name == "PVC") << name;
    EXPECT_GT(row->A, 0) << name;
    EXPECT_LT(row->B, 0) << name;
  }
  // An empty power text still finds a row. The airbag's thickness runs from 1 to 8, counted in
  // layers as the loop above checks.
  const auto airbag = MaterialCatalogue::LookupMaterial("Airbag Material", "");
  EXPECT_EQ(airbag->ThicknessMin, 1);
  EXPECT_EQ(airbag->ThicknessMax, 8);
  EXPECT_EQ(airbag->PowerMin, 50);
}

// Each text differs from a catalogue name only by case, a blank, missing characters or
// punctuation, and none of them may find a row.
TEST(MaterialCatalogueTest, NamesAreComparedWholeAndWithCase) {
  for (const char* name : {"abs", "ABS ", " ABS", "Steel-Mild", "", "AB"}) {
    EXPECT_FALSE(MaterialCatalogue::LookupMaterial(name, "240").has_value())
        << '"' << name << '"';
  }
}

}  // namespace
}  // namespace brevalon
