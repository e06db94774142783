#ifndef BREVALON_RESOURCES_GENERATOR_RASTER_H_
#define BREVALON_RESOURCES_GENERATOR_RASTER_H_

#include <cstdint>
#include <functional>
#include <vector>

#include "resources/generator/color.h"

namespace brevalon::art {

// A picture in linear light, rendered from a drawing by supersampling: every
// pixel is the mean of samples x samples evaluations spread evenly over it.
class Raster {
 public:
  // The drawing gives the colour at a point in pixel units, with (0, 0) at
  // the top-left corner of the top-left pixel.
  using Drawing = std::function<Color(double x, double y)>;

  static Raster Render(int width, int height, int samples,
                       const Drawing& drawing);

  int width() const { return width_; }
  int height() const { return height_; }
  const Color& at(int x, int y) const { return pixels_[Index(x, y)]; }

  // Rows from the top, three sRGB bytes per pixel in the order R, G, B;
  // alpha is ignored (the drawing is expected to be opaque).
  std::vector<std::uint8_t> ToRgb8() const;

  // Rows from the top, R, G, B, A bytes per pixel with straight alpha.
  std::vector<std::uint8_t> ToRgba8() const;

 private:
  Raster(int width, int height);
  std::size_t Index(int x, int y) const;

  int width_;
  int height_;
  std::vector<Color> pixels_;
};

}  // namespace brevalon::art

#endif  // BREVALON_RESOURCES_GENERATOR_RASTER_H_
