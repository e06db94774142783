#ifndef BREVALON_RESOURCES_GENERATOR_GEOMETRY_H_
#define BREVALON_RESOURCES_GENERATOR_GEOMETRY_H_

#include <cstdint>

namespace brevalon::art {

struct Point {
  double x = 0.0;
  double y = 0.0;
};

// 0 below `edge0`, 1 above `edge1`, a smooth S-curve between.
double SmoothStep(double edge0, double edge1, double value);

// A bell of height 1 and the given spread, at `distance` from its centre.
double Bell(double distance, double spread);

double Distance(Point a, Point b);

// Distance from `p` to the segment from `a` to `b`; `along` receives where
// the nearest point lies on the segment (0 at `a`, 1 at `b`).
double DistanceToSegment(Point p, Point a, Point b, double* along);

// Signed distance to a rectangle with rounded corners: negative inside.
double RoundedBoxDistance(Point p, Point min, Point max, double radius);

// A repeatable pseudo-random value in [0, 1) for an integer key: the
// artwork's texture and sparks come from here, so every run draws the same.
double HashUnit(std::uint32_t key);

// Smooth value noise in [0, 1) on an integer lattice.
double ValueNoise(double x, double y, std::uint32_t seed);

}  // namespace brevalon::art

#endif  // BREVALON_RESOURCES_GENERATOR_GEOMETRY_H_
