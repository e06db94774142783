#include "resources/generator/icon_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace brevalon::art {
namespace {

constexpr double kNozzleTop = 0.08;
constexpr double kCollarTop = 0.22;
constexpr double kConeTop = 0.26;
constexpr double kNozzleTip = 0.38;
constexpr double kPlateTop = 0.69;
constexpr double kPlateEdge = 0.78;
constexpr double kPlateBottom = 0.87;
constexpr double kImpactY = 0.735;
constexpr double kKerfEnd = 0.20;

// The rays of the burst: angle from straight up (degrees) and length.
struct Ray {
  double angle;
  double length;
};
constexpr std::array<Ray, 7> kRays{{{-76, 0.17},
                                    {-52, 0.24},
                                    {-28, 0.16},
                                    {24, 0.18},
                                    {46, 0.25},
                                    {68, 0.15},
                                    {84, 0.21}}};

}  // namespace

IconArt::IconArt(int size, Tile tile)
    : size_(size),
      tile_(tile),
      pixel_(1.0 / size),
      // The beam's centre on a pixel's centre, so its core stays sharp.
      beam_x_(0.5 + 0.5 / size) {}

double IconArt::Wide(double units) const { return std::max(units, pixel_); }

Raster IconArt::Render() const {
  const int samples = std::max(4, 256 / size_);
  return Raster::Render(size_, size_, samples, [&](double x, double y) {
    return At({x / size_, y / size_});
  });
}

Color IconArt::At(Point p) const {
  Color c = Ground(p);
  // Outside the tile nothing is drawn: the tile's outline cuts everything.
  if (c.a == 0.0) return c;
  c = Plate(p, c);
  c = Beam(p, c);
  c = Nozzle(p, c);
  return Burst(p, c);
}

Color IconArt::Ground(Point p) const {
  double inset = 0.0;
  double radius = 0.0;
  if (tile_ == Tile::kRounded) {
    inset = 0.04;
    radius = 0.17;
  }
  const double edge =
      RoundedBoxDistance(p, {inset, inset}, {1 - inset, 1 - inset}, radius);
  if (edge > 0.0) return {};

  Color c = Mix(FromSrgb(0x1F2B3D), FromSrgb(0x0A0E15), p.y);
  const double glow = std::exp(-Distance(p, {beam_x_, kImpactY}) / 0.2);
  c = AddLight(c, FromSrgb(0xFF5A20), 0.12 * glow);
  // A faint light rim keeps the tile's shape on dark panels.
  if (edge > -Wide(0.02)) c = Mix(c, FromSrgb(0x4A5C76), 0.8);
  c.a = 1.0;
  return c;
}

Color IconArt::Plate(Point p, Color ground) const {
  if (p.y < kPlateTop || p.y > kPlateBottom) return ground;
  // The plate in a slight top view: a trapezoid top face, its lit front edge
  // and the darker front face.
  const double depth = (p.y - kPlateTop) / (kPlateEdge - kPlateTop);
  const double half = p.y < kPlateEdge ? 0.33 + 0.09 * depth : 0.42;
  if (std::abs(p.x - 0.5) > half) return ground;

  const double light = std::exp(-Distance(p, {beam_x_, kImpactY}) / 0.35);
  Color c;
  if (p.y < kPlateEdge - Wide(0.02)) {
    c = Mix(FromSrgb(0x4A5566), FromSrgb(0xAEB8C6), light);
  } else if (p.y < kPlateEdge + Wide(0.015)) {
    c = Mix(FromSrgb(0x8C97A6), FromSrgb(0xF2E6D8), light);
  } else {
    c = Mix(FromSrgb(0x262D38), FromSrgb(0x4E5766), light);
  }
  if (half - std::abs(p.x - 0.5) < Wide(0.012)) c = Scaled(c, 0.6);
  c.a = 1.0;

  // The cut behind the beam, cooling from white-hot to dull red.
  if (p.x <= beam_x_ && p.x >= kKerfEnd) {
    const double heat = std::pow((p.x - kKerfEnd) / (beam_x_ - kKerfEnd), 1.4);
    const Color color = Mix(FromSrgb(0xB01808), FromSrgb(0xFFD98A), heat);
    c = AddLight(c, color,
                 2.5 * (0.15 + heat) * Bell(p.y - kImpactY, Wide(0.014)));
  }
  return c;
}

Color IconArt::Nozzle(Point p, Color ground) const {
  if (p.y < kNozzleTop || p.y > kNozzleTip) return ground;
  double half = 0.0;
  if (p.y < kCollarTop) {
    half = 0.15;
  } else if (p.y < kConeTop) {
    half = 0.185;
  } else {
    half = 0.135 - 0.085 * (p.y - kConeTop) / (kNozzleTip - kConeTop);
  }
  const double dx = p.x - beam_x_;
  if (std::abs(dx) > half) return ground;
  // Rounded top corners on the body.
  const double corner = 0.04;
  if (p.y < kNozzleTop + corner && std::abs(dx) > half - corner &&
      Distance(p, {beam_x_ + std::copysign(half - corner, dx),
                   kNozzleTop + corner}) > corner) {
    return ground;
  }

  const double u = dx / half;
  Color metal =
      Mix(FromSrgb(0x2A313C), FromSrgb(0x7A8594), SmoothStep(1.0, -0.3, u));
  metal = Mix(metal, FromSrgb(0xDCE3EC), 0.85 * Bell(u + 0.4, 0.17));
  const double rim = Wide(0.012);
  if (half - std::abs(dx) < rim || p.y - kNozzleTop < rim ||
      std::abs(p.y - kCollarTop) < rim / 2 ||
      std::abs(p.y - kConeTop) < rim / 2) {
    metal = Scaled(metal, 0.45);
  }
  metal.a = 1.0;
  const double tip = SmoothStep(kNozzleTip - 0.06, kNozzleTip, p.y);
  return AddLight(metal, FromSrgb(0xFF5030), 0.5 * tip * Bell(dx, 0.04));
}

Color IconArt::Beam(Point p, Color ground) const {
  if (p.y < kNozzleTip - 0.01 || p.y > kImpactY) return ground;
  const double dx = p.x - beam_x_;
  // The wide haze only where there are pixels enough to show it; at small
  // sizes it would smear the beam into a band.
  const double haze = 0.35 * std::clamp(size_ / 128.0, 0.15, 1.0);
  Color c = AddLight(ground, FromSrgb(0xFF2A14), haze * Bell(dx, 0.07));
  c = AddLight(c, FromSrgb(0xFF3020), 1.2 * Bell(dx, Wide(0.026)));
  // A hard-edged core at least a pixel wide, centred on a pixel column.
  const double core = std::max(0.009, 0.5 * pixel_);
  if (std::abs(dx) < core) c = AddLight(c, FromSrgb(0xFFE2D6), 1.6);
  return c;
}

Color IconArt::Burst(Point p, Color ground) const {
  const Point impact{beam_x_, kImpactY};
  Color c = ground;
  const double degrees = std::numbers::pi / 180.0;
  for (const Ray& ray : kRays) {
    const Point dir{std::sin(ray.angle * degrees),
                    -std::cos(ray.angle * degrees)};
    const Point from{impact.x + dir.x * 0.05, impact.y + dir.y * 0.05};
    const Point to{impact.x + dir.x * ray.length,
                   impact.y + dir.y * ray.length};
    double along = 0.0;
    const double d = DistanceToSegment(p, from, to, &along);
    if (d > 0.1) continue;
    // Hot near the plate, cooling and thinning towards the ray's end.
    const double heat = 1.0 - along;
    const Color color = Mix(FromSrgb(0xFF5A12), FromSrgb(0xFFE9A8), heat);
    c = AddLight(
        c, color,
        (0.5 + 1.0 * heat) * Bell(d, Wide(0.011) * (0.6 + 0.4 * heat)));
  }
  const double d = Distance(p, impact);
  c = AddLight(c, FromSrgb(0xFFA040), 0.9 * Bell(d, 0.035));
  return AddLight(c, FromSrgb(0xFFF8EC), 4.0 * Bell(d, Wide(0.02)));
}

}  // namespace brevalon::art
