#ifndef BREVALON_ENGINE_MATERIAL_SPEC_H_
#define BREVALON_ENGINE_MATERIAL_SPEC_H_

#include <string_view>

namespace brevalon {

// How the thickness box is read for a material.
enum class ThicknessUnit {
  Inches,  // a thickness in inches
  Layers,  // a number of stacked layers
};

// The speed model of a material; the values are part of the catalogue.
enum class ModelKind {
  PowerLaw = 1,       // (A * power) * thickness^B
  Exponential = 2,    // A * e^(thickness * B)
  LayerPowerLaw = 3,  // (A * power) * layers^B
};

// One row of the material catalogue as it applies to one power text.
// Limits are inclusive.
struct MaterialSpec {
  std::string_view Name;
  ThicknessUnit ThicknessMode;
  double ThicknessMin;  // inches, or layers
  double ThicknessMax;  // inches, or layers
  int PowerMin;         // watts
  int PowerMax;         // watts
  ModelKind Model;
  double A;  // coefficient, positive
  double B;  // exponent or rate per inch, negative
  bool FumeWarning;

  friend bool operator==(const MaterialSpec&, const MaterialSpec&) = default;
};

}  // namespace brevalon

#endif  // BREVALON_ENGINE_MATERIAL_SPEC_H_
