#ifndef BREVALON_ENGINE_MATERIAL_CATALOGUE_H_
#define BREVALON_ENGINE_MATERIAL_CATALOGUE_H_

#include <optional>
#include <span>
#include <string_view>

#include "engine/material_spec.h"

namespace brevalon {

// The fixed table of the thirteen materials the calculator knows.
class MaterialCatalogue {
 public:
  // The names in catalogue order, the order in which the material list is
  // filled.
  static std::span<const std::string_view> MaterialNames();

  // The row of `name` (compared whole, exactly and with case) as it applies
  // to `power_text`: for the two steels only the exact text "400" selects
  // the 400 W variant. Empty for a name that is not in the catalogue.
  static std::optional<MaterialSpec> LookupMaterial(
      std::string_view name, std::string_view power_text);
};

}  // namespace brevalon

#endif  // BREVALON_ENGINE_MATERIAL_CATALOGUE_H_
