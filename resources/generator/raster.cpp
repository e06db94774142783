/*
 * Renders a drawing into linear-light colours by averaging a grid of samples in each pixel, then
 * turns the stored colours into sRGB bytes: three per pixel, or four with straight alpha. Render
 * is the only way to get a Raster, as the constructor is private; pixels lie row by row from the
 * top, found through Index.
 */
#include "resources/generator/raster.h"

#include <cmath>

namespace brevalon::art {

Raster::Raster(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height) {}

std::size_t Raster::Index(int x, int y) const {
  return static_cast<std::size_t>(y) * width_ + x;
}

Raster Raster::Render(int width, int height, int samples,
                      const Drawing& drawing) {
  Raster raster(width, height);
  // Each of the samples x samples evaluations counts equally: with samples 4, each adds 1/16 of
  // its colour.
  const double weight = 1.0 / (samples * samples);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Color sum;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          // Samples sit at cell centres: with samples 4, the offsets within the pixel are 0.125,
          // 0.375, 0.625 and 0.875 on each axis.
          const Color c =
              drawing(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
        }
      }
      raster.pixels_[raster.Index(x, y)] = Scaled(sum, weight);
    }
  }
  return raster;
}

std::vector<std::uint8_t> Raster::ToRgb8() const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels_.size() * 3);
  for (const Color& c : pixels_) {
    bytes.push_back(ToSrgbByte(c.r));
    bytes.push_back(ToSrgbByte(c.g));
    bytes.push_back(ToSrgbByte(c.b));
  }
  return bytes;
}

std::vector<std::uint8_t> Raster::ToRgba8() const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels_.size() * 4);
  for (const Color& c : pixels_) {
    // Alpha is clamped to 1 before scaling, so an overshooting sum still gives 255 and not a
    // wrapped byte.
    const auto alpha =
        static_cast<std::uint8_t>(std::lround(std::fmin(c.a, 1.0) * 255.0));
    // Colours are premultiplied; a fully transparent pixel keeps black.
    const double unmultiply = alpha == 0 ? 0.0 : 1.0 / std::fmin(c.a, 1.0);
    bytes.push_back(ToSrgbByte(c.r * unmultiply));
    bytes.push_back(ToSrgbByte(c.g * unmultiply));
    bytes.push_back(ToSrgbByte(c.b * unmultiply));
    bytes.push_back(alpha);
  }
  return bytes;
}

}  // namespace brevalon::art
