/*
 * Converts between sRGB hex values and linear-light premultiplied Colors and blends them: colours
 * enter through FromSrgb, are combined with Over, Scaled, AddLight and Mix, and leave one channel
 * at a time through ToSrgbByte.
 */
#include "resources/generator/color.h"

#include <algorithm>
#include <cmath>

namespace brevalon::art {
namespace {

double SrgbToLinear(std::uint32_t byte) {
  const double c = byte / 255.0;
  // The standard sRGB decoding curve: a straight segment near black, a 2.4 power above it.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

Color FromSrgb(std::uint32_t rgb) {
  // Takes 0xRRGGBB, so the top byte of the word is ignored.
  return {SrgbToLinear((rgb >> 16) & 0xFF), SrgbToLinear((rgb >> 8) & 0xFF),
          SrgbToLinear(rgb & 0xFF), 1.0};
}

Color Over(const Color& top, const Color& bottom) {
  // With premultiplied channels the bottom shows through only by the top's missing alpha.
  const double rest = 1.0 - top.a;
  return {top.r + bottom.r * rest, top.g + bottom.g * rest,
          top.b + bottom.b * rest, top.a + bottom.a * rest};
}

Color Scaled(const Color& color, double coverage) {
  return {color.r * coverage, color.g * coverage, color.b * coverage,
          color.a * coverage};
}

Color AddLight(const Color& base, const Color& light, double strength) {
  return {base.r + light.r * strength, base.g + light.g * strength,
          base.b + light.b * strength,
          std::max(base.a, std::min(1.0, light.a * strength))};
}

Color Mix(const Color& from, const Color& to, double t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
          from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

std::uint8_t ToSrgbByte(double linear) {
  // Example: linear 0.5 encodes to about 0.735 and rounds to byte 188.
  const double c = std::clamp(linear, 0.0, 1.0);
  const double encoded =
      c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
  return static_cast<std::uint8_t>(std::lround(encoded * 255.0));
}

}  // namespace brevalon::art
