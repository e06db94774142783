/*
 * Keeps the catalogue as compile-time tables and answers lookups by material name and power text.
 * LookupMaterial is the one lookup path: it tries the two 400 W steel variants first and then
 * scans kCatalogue in order. ThicknessUnitOf and HasCommonPowerCeiling call it with an empty power
 * text, which never equals "400", so they always see a steel's base row. MaterialNames serves an
 * array of names built from kCatalogue at compile time, so the list order and the lookups share
 * one table.
 */
#include "engine/material_catalogue.h"

#include <algorithm>
#include <array>

#include "engine/number_text.h"

namespace brevalon {
namespace {

// Base rows and 400 W variants share these names, so LookupMaterial's exact comparisons find the
// same text the list shows.
constexpr std::string_view kSteelMild = "Steel - Mild";
constexpr std::string_view kSteelStainless = "Steel - Stainless";
// Only this exact power text selects a steel's 400 W variant; a text that
// merely reads as 400 (400.0, " 400") does not.
constexpr std::string_view kSteel400PowerText = "400";

// Every plastic row reads inches from 0.002 to 1.25 and allows 1 W up to the common ceiling of 240
// W, with the power-law model.
constexpr MaterialSpec Plastic(std::string_view name, double a, double b,
                               bool fume_warning = false) {
  return {name,
          ThicknessUnit::Inches,
          0.002,
          1.25,
          1,
          MaterialCatalogue::kCommonPowerCeiling,
          ModelKind::PowerLaw,
          a,
          b,
          fume_warning};
}

// Steels run from 240 to 400 W, so their lowest power equals the common ceiling, and they use the
// exponential model from 0.001 inches up to `thickness_max`.
constexpr MaterialSpec Steel(std::string_view name, double thickness_max,
                             double a, double b) {
  return {name,
          ThicknessUnit::Inches,
          0.001,
          thickness_max,
          240,
          400,
          ModelKind::Exponential,
          a,
          b,
          false};
}

// The catalogue in its order. The steels appear in their variant for power
// texts other than "400".
constexpr std::array kCatalogue{
    Plastic("ABS", 0.04, -1.35),
    Plastic("Acrylic", 0.06, -1.38),
    MaterialSpec{"Airbag Material", ThicknessUnit::Layers, 1, 8, 50,
                 MaterialCatalogue::kCommonPowerCeiling,
                 ModelKind::LayerPowerLaw, 7.8, -0.96, false},
    Plastic("Polycarbonate", 0.035, -1.35),
    Plastic("Polyethylene", 0.03, -1.35),
    Plastic("Polypropylene", 0.045, -1.35),
    Plastic("Polyurethane", 0.05, -1.35),
    Plastic("PVC", 0.035, -1.35, /*fume_warning=*/true),
    Plastic("Rubber", 0.05, -1.3),
    Steel(kSteelMild, 0.1046, 400, -23),
    Steel(kSteelStainless, 0.1046, 425, -39),
    Plastic("Wood", 0.05, -1.2),
    Plastic("PET", 0.045, -1.35),
};

// For mild steel at 0.1 in, the base row gives 400 * e^(-2.3) ≈ 40.1, and this variant gives 500 *
// e^(-1.5) ≈ 111.6. It also raises mild steel's thickness limit to 0.25 in; stainless keeps
// 0.1046.
constexpr MaterialSpec kSteelMild400 = Steel(kSteelMild, 0.25, 500, -15);
constexpr MaterialSpec kSteelStainless400 =
    Steel(kSteelStainless, 0.1046, 1000, -40);

// The names are copied into a constexpr array so that the span from MaterialNames points at static
// data that lives as long as the program.
constexpr std::array<std::string_view, kCatalogue.size()> CatalogueNames() {
  std::array<std::string_view, kCatalogue.size()> names{};
  for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
    names[i] = kCatalogue[i].Name;
  }
  return names;
}

constexpr auto kNames = CatalogueNames();

}  // namespace

std::span<const std::string_view> MaterialCatalogue::MaterialNames() {
  return kNames;
}

std::optional<MaterialSpec> MaterialCatalogue::LookupMaterial(
    std::string_view name, std::string_view power_text) {
  // The variants are checked before the scan, because find_if would otherwise return the steel's
  // base row. Any other name with "400" falls through to the table.
  if (power_text == kSteel400PowerText) {
    if (name == kSteelMild) return kSteelMild400;
    if (name == kSteelStainless) return kSteelStainless400;
  }
  const auto row = std::find_if(
      kCatalogue.begin(), kCatalogue.end(),
      [name](const MaterialSpec& entry) { return entry.Name == name; });
  // Names are compared whole and with case, so "abs" or "ABS " gives no row.
  if (row == kCatalogue.end()) return std::nullopt;
  return *row;
}

// Neither depends on the power text, which picks only a steel's thickness
// limits and coefficients.
ThicknessUnit MaterialCatalogue::ThicknessUnitOf(std::string_view name) {
  const auto row = LookupMaterial(name, {});
  return row ? row->ThicknessMode : ThicknessUnit::Inches;
}

bool MaterialCatalogue::HasCommonPowerCeiling(std::string_view name) {
  const auto row = LookupMaterial(name, {});
  // An unknown name yields true. Both steels have a PowerMax of 400, which differs from 240, so
  // they yield false.
  return !row || row->PowerMax == kCommonPowerCeiling;
}

std::string MaterialCatalogue::CommonPowerCeilingText() {
  // The integer overload goes through std::to_string, so the text is "240".
  return NumberToText(kCommonPowerCeiling);
}

}  // namespace brevalon
