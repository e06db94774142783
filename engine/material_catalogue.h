#ifndef BREVALON_ENGINE_MATERIAL_CATALOGUE_H_
#define BREVALON_ENGINE_MATERIAL_CATALOGUE_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/material_spec.h"

namespace brevalon {

// The fixed table of the thirteen materials the calculator knows.
class MaterialCatalogue {
 public:
  // The highest laser power, in watts, of every material but the two steels,
  // which are cut above it.
  static constexpr int kCommonPowerCeiling = 240;

  // The names in catalogue order, the order in which the material list is
  // filled.
  static std::span<const std::string_view> MaterialNames();

  // The row of `name` (compared whole, exactly and with case) as it applies
  // to `power_text`: for the two steels only the exact text "400" selects
  // the 400 W variant. Empty for a name that is not in the catalogue.
  static std::optional<MaterialSpec> LookupMaterial(
      std::string_view name, std::string_view power_text);

  // How the thickness box is read for `name`. A name not in the catalogue
  // reads in inches, as the thickness box is built.
  static ThicknessUnit ThicknessUnitOf(std::string_view name);

  // Whether `name` is cut at no more than kCommonPowerCeiling. A name not in
  // the catalogue has no ceiling of its own and is held to the common one.
  static bool HasCommonPowerCeiling(std::string_view name);

  // kCommonPowerCeiling as the power box writes it.
  static std::string CommonPowerCeilingText();
};

}  // namespace brevalon

#endif  // BREVALON_ENGINE_MATERIAL_CATALOGUE_H_
