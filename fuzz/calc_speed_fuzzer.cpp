// Feeds arbitrary texts to the number conversions and to CalcSpeed and
// checks what every input must end in: a speed, one message or a silent
// empty result; never an exception, NaN or "inf", nor two rejections.
//
// Input layout: the first byte picks the material (past the catalogue: the
// rest of the line is taken as a material name), then the power text and
// the thickness text separated by a newline.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/material_catalogue.h"
#include "engine/number_text.h"
#include "tests/support/fake_calculator.h"

namespace {

using brevalon::MessageIcon;

void Check(bool condition) {
  if (!condition) std::abort();
}

bool HasNonNumber(std::string_view text) {
  return text.find("inf") != std::string_view::npos ||
         text.find("nan") != std::string_view::npos;
}

void CheckConversions(std::string_view text) {
  const auto value = brevalon::TextToNumber(text);
  if (!value) return;
  Check(std::isfinite(*value));
  const std::string plain = brevalon::NumberToText(*value);
  Check(plain.find_first_of("eE") == std::string::npos);
  Check(brevalon::TextToNumber(plain) == (*value == 0 ? 0.0 : *value));
  for (int decimals = 0; decimals <= 3; ++decimals) {
    Check(!HasNonNumber(brevalon::FormatFixed(*value, decimals, {})));
  }
}

void CheckCalculation(std::string material, std::string_view power,
                      std::string_view thickness) {
  brevalon::testing::FakeCalculator calc;
  calc.material = std::move(material);
  calc.power = power;
  calc.thickness = thickness;
  calc.Run();

  Check(!HasNonNumber(calc.result));
  for (const auto& rewritten : calc.thickness_writes) {
    Check(!HasNonNumber(rewritten));
  }
  Check(calc.messages.size() <= 1);
  if (calc.messages.empty()) return;
  const auto& message = calc.messages.front();
  if (message.icon == MessageIcon::Warning) {
    Check(calc.material == "PVC" && !calc.result.empty());
  } else {
    Check(calc.result.empty() && !message.title.has_value());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0) return 0;
  const auto names = brevalon::MaterialCatalogue::MaterialNames();
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);

  std::string material;
  if (data[0] < names.size()) {
    material = names[data[0]];
  } else {
    const auto end = std::min(rest.find('\n'), rest.size());
    material = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  const auto split = std::min(rest.find('\n'), rest.size());
  const std::string_view power = rest.substr(0, split);
  const std::string_view thickness =
      rest.substr(std::min(split + 1, rest.size()));

  CheckConversions(power);
  CheckConversions(thickness);
  CheckCalculation(std::move(material), power, thickness);
  return 0;
}
