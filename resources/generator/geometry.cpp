/*
 * Pure scalar helpers for shading and texture: smooth and bell-shaped falloffs, point and segment
 * distances, a signed distance to a rounded box, and a seeded integer hash that ValueNoise blends
 * across a unit lattice. The same inputs always give the same values.
 */
#include "resources/generator/geometry.h"

#include <algorithm>
#include <cmath>

namespace brevalon::art {

double SmoothStep(double edge0, double edge1, double value) {
  // Example: value halfway between the edges gives t 0.5 and 0.5; a quarter of the way gives
  // 0.15625.
  const double t = std::clamp((value - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

double Bell(double distance, double spread) {
  // An unnormalised Gaussian: 1 at distance 0, about 0.607 at distance equal to spread.
  return std::exp(-(distance * distance) / (2.0 * spread * spread));
}

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

double DistanceToSegment(Point p, Point a, Point b, double* along) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  // Projects p onto the line and clamps to the segment's ends; a zero-length segment yields t 0,
  // the distance to a. Example: p (1,1), a (0,0), b (2,0) gives t 0.5 and distance 1.
  const double t =
      length2 == 0.0
          ? 0.0
          : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0,
                       1.0);
  if (along != nullptr) *along = t;
  return Distance(p, {a.x + t * dx, a.y + t * dy});
}

double RoundedBoxDistance(Point p, Point min, Point max, double radius) {
  const double cx = (min.x + max.x) / 2.0;
  const double cy = (min.y + max.y) / 2.0;
  // The box is shrunk by radius on each side, then distance minus radius rounds its corners.
  // Example: box (0,0)-(4,2), radius 0.5, p at the centre gives -1, one unit inside the nearest
  // edge.
  const double qx = std::abs(p.x - cx) - ((max.x - min.x) / 2.0 - radius);
  const double qy = std::abs(p.y - cy) - ((max.y - min.y) / 2.0 - radius);
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

double HashUnit(std::uint32_t key) {
  // A 32-bit integer mix with full avalanche; the top 24 bits become the
  // fraction so the value is exact in a double.
  key ^= key >> 16;
  key *= 0x7FEB352Du;
  key ^= key >> 15;
  key *= 0x846CA68Bu;
  key ^= key >> 16;
  // The top 24 bits over 2^24 lie in [0, 1); the largest is 16777215/16777216.
  return (key >> 8) / 16777216.0;
}

double ValueNoise(double x, double y, std::uint32_t seed) {
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  // Floor before casting so negative coordinates pick the lattice cell below, not the one toward
  // zero.
  const auto ix = static_cast<std::int32_t>(fx);
  const auto iy = static_cast<std::int32_t>(fy);
  auto corner = [seed](std::int32_t cx, std::int32_t cy) {
    return HashUnit(static_cast<std::uint32_t>(cx) * 0x9E3779B1u ^
                    static_cast<std::uint32_t>(cy) * 0x85EBCA77u ^ seed);
  };
  // Easing the fraction makes the blend flat at cell edges, so no creases show between cells.
  const double tx = SmoothStep(0.0, 1.0, x - fx);
  const double ty = SmoothStep(0.0, 1.0, y - fy);
  const double top =
      corner(ix, iy) + (corner(ix + 1, iy) - corner(ix, iy)) * tx;
  const double bottom =
      corner(ix, iy + 1) + (corner(ix + 1, iy + 1) - corner(ix, iy + 1)) * tx;
  return top + (bottom - top) * ty;
}

}  // namespace brevalon::art
