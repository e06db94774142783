#ifndef BREVALON_RESOURCES_GENERATOR_ICON_ART_H_
#define BREVALON_RESOURCES_GENERATOR_ICON_ART_H_

#include "resources/generator/color.h"
#include "resources/generator/geometry.h"
#include "resources/generator/raster.h"

namespace brevalon::art {

// The program's icon: a laser head whose beam strikes a steel plate in a
// burst of sparks, on a dark tile in the background picture's colours. One
// drawing in unit coordinates serves every size; lines are kept at least a
// pixel wide so the small sizes stay readable.
class IconArt {
 public:
  enum class Tile {
    kSquare,   // fills every pixel: the window icon has no transparency
    kRounded,  // transparent corners, for the desktop's icon theme
  };

  IconArt(int size, Tile tile);

  Raster Render() const;

  // The colour at a point, in units of the icon's side.
  Color At(Point p) const;

 private:
  Color Ground(Point p) const;
  Color Plate(Point p, Color ground) const;
  Color Nozzle(Point p, Color ground) const;
  Color Beam(Point p, Color ground) const;
  Color Burst(Point p, Color ground) const;
  double Wide(double units) const;

  int size_;
  Tile tile_;
  double pixel_;  // one pixel in units
  double beam_x_;
};

}  // namespace brevalon::art

#endif  // BREVALON_RESOURCES_GENERATOR_ICON_ART_H_
