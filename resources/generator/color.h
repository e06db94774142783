#ifndef BREVALON_RESOURCES_GENERATOR_COLOR_H_
#define BREVALON_RESOURCES_GENERATOR_COLOR_H_

#include <cstdint>

namespace brevalon::art {

// A colour in linear light with premultiplied alpha. The artwork is composed
// in linear light so that glows add up the way light does, and converted to
// sRGB bytes only when a file is written.
struct Color {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
  double a = 0.0;
};

// An opaque colour from an sRGB hex value such as 0x0B0F16.
Color FromSrgb(std::uint32_t rgb);

// `top` laid over `bottom` (both premultiplied).
Color Over(const Color& top, const Color& bottom);

// `color` scaled by `coverage`, the fraction of a pixel a shape covers.
Color Scaled(const Color& color, double coverage);

// Light added on top: glows, beams and sparks. Keeps the alpha of `base`
// unless the light itself brings some.
Color AddLight(const Color& base, const Color& light, double strength);

// A linear blend from `from` (t = 0) to `to` (t = 1).
Color Mix(const Color& from, const Color& to, double t);

// One sRGB channel byte from a linear value, clamped to [0, 1].
std::uint8_t ToSrgbByte(double linear);

}  // namespace brevalon::art

#endif  // BREVALON_RESOURCES_GENERATOR_COLOR_H_
