#ifndef BREVALON_RESOURCES_GENERATOR_BACKGROUND_ART_H_
#define BREVALON_RESOURCES_GENERATOR_BACKGROUND_ART_H_

#include <vector>

#include "resources/generator/color.h"
#include "resources/generator/geometry.h"
#include "resources/generator/raster.h"

namespace brevalon::art {

// The calculator window's background: a dark workshop with a laser head in
// the top-right corner whose beam runs down the right edge and cuts a steel
// plate at the bottom right, throwing sparks. Everything bright keeps to the
// right-hand strip and the bottom-right corner; the captions and the heading
// lie over the dark left and top.
class BackgroundArt {
 public:
  // The picture's own size in pixels.
  static constexpr int kWidth = 459;
  static constexpr int kHeight = 301;

  BackgroundArt();

  // The picture as stored: drawn in the window's coordinates, then sampled
  // at the picture's pixels so that it looks right once the window
  // stretches it over its client area.
  Raster Render() const;

  // The colour at a point of the window's client area (pixels).
  Color At(Point p) const;

 private:
  struct Spark {
    Point path[5];
    double width;
    double heat;
  };

  Color Room(Point p) const;
  Color Plate(Point p, Color ground) const;
  Color Kerf(Point p, Color ground) const;
  Color Nozzle(Point p, Color ground) const;
  Color Beam(Point p, Color ground) const;
  Color Sparks(Point p, Color ground) const;

  std::vector<Spark> sparks_;
};

}  // namespace brevalon::art

#endif  // BREVALON_RESOURCES_GENERATOR_BACKGROUND_ART_H_
