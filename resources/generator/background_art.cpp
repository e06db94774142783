#include "resources/generator/background_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brevalon::art {
namespace {

// The window's client area and the box the picture is stretched over.
constexpr double kClientWidth = 440.0;
constexpr double kClientHeight = 321.0;
constexpr double kBoxLeft = -1.0;
constexpr double kBoxWidth = 441.0;

// The laser: its head hangs in the top-right corner, the beam runs down the
// strip right of the input controls and meets the plate near the bottom.
constexpr double kBeamX = 423.0;
constexpr double kNozzleTipY = 40.0;
constexpr double kPlateTop = 302.0;
constexpr double kPlateEdge = 307.0;
constexpr double kPlateBottom = 315.0;
constexpr Point kImpact{kBeamX, kPlateTop + 0.5};
// The cut already made, cooling behind the beam.
constexpr double kKerfStart = 330.0;

constexpr int kSparkCount = 56;
constexpr std::uint32_t kSparkSeed = 0x5EED0001u;
constexpr std::uint32_t kGrainSeed = 0x5EED0002u;
constexpr std::uint32_t kBrushSeed = 0x5EED0003u;

double Hash(std::uint32_t seed, int index, int field) {
  return HashUnit(seed ^
                  static_cast<std::uint32_t>(index * 16 + field) * 0x9E3779B1u);
}

// Distance to the impact, shaping the light the cut throws around.
double ImpactDistance(Point p) { return Distance(p, kImpact); }

}  // namespace

BackgroundArt::BackgroundArt() {
  // Sparks fly up and out of the cut and fall back under their weight; most
  // go left, into the open, since the window's edge is close on the right.
  const double degrees = std::numbers::pi / 180.0;
  for (int i = 0; i < kSparkCount; ++i) {
    const double angle = (-72.0 + 128.0 * Hash(kSparkSeed, i, 0)) * degrees;
    const double reach = 12.0 + 46.0 * std::pow(Hash(kSparkSeed, i, 1), 1.3);
    const double start = 0.12 + 0.45 * Hash(kSparkSeed, i, 2);
    const double span = 0.18 + 0.35 * Hash(kSparkSeed, i, 3);
    const double fall = 0.35 * reach;
    Spark spark{};
    for (int k = 0; k < 5; ++k) {
      const double s = start + span * k / 4.0;
      spark.path[k] = {kImpact.x + std::sin(angle) * reach * s,
                       kImpact.y - std::cos(angle) * reach * s + fall * s * s};
    }
    spark.width = 0.35 + 0.35 * Hash(kSparkSeed, i, 4);
    spark.heat = 0.5 + 0.5 * Hash(kSparkSeed, i, 5) * (1.0 - start);
    sparks_.push_back(spark);
  }
}

Raster BackgroundArt::Render() const {
  const double scale_x = kBoxWidth / kWidth;
  const double scale_y = kClientHeight / kHeight;
  return Raster::Render(kWidth, kHeight, 4, [&](double x, double y) {
    return At({kBoxLeft + x * scale_x, y * scale_y});
  });
}

Color BackgroundArt::At(Point p) const {
  Color c = Room(p);
  c = Plate(p, c);
  c = Kerf(p, c);
  c = Beam(p, c);
  c = Nozzle(p, c);
  return Sparks(p, c);
}

Color BackgroundArt::Room(Point p) const {
  // A deep blue-grey wall, a shade lighter towards the lit corner, with a
  // faint brushed grain so the dark does not look flat.
  const double t = std::clamp(
      0.55 * p.x / kClientWidth + 0.45 * p.y / kClientHeight, 0.0, 1.0);
  Color c = Mix(FromSrgb(0x090D13), FromSrgb(0x121A26), t);
  c = Mix(c, FromSrgb(0x1A2636), 0.55 * Bell(Distance(p, {330, 150}), 140));
  const double brush = ValueNoise(p.x / 70.0, p.y / 1.7, kBrushSeed) - 0.5;
  const double grain = ValueNoise(p.x / 2.5, p.y / 2.5, kGrainSeed) - 0.5;
  c = Scaled(c, 1.0 + 0.16 * brush + 0.06 * grain);
  const double nx = p.x / kClientWidth - 0.55;
  const double ny = p.y / kClientHeight - 0.5;
  c = Scaled(c, 1.0 - 0.45 * SmoothStep(0.25, 0.75, std::hypot(nx, ny)));
  c.a = 1.0;

  // The red haze the beam leaves in the air, and the glow of the cut.
  const Color red = FromSrgb(0xFF2A14);
  const double along = SmoothStep(kNozzleTipY - 10, kNozzleTipY + 40, p.y);
  c = AddLight(c, red, 0.025 * along * Bell(p.x - kBeamX, 22));
  const double d = ImpactDistance(p);
  c = AddLight(c, red, 0.09 * std::exp(-d / 38.0));
  return AddLight(c, FromSrgb(0xFF7A26), 0.35 * std::exp(-d / 12.0));
}

Color BackgroundArt::Plate(Point p, Color ground) const {
  if (p.y < kPlateTop) return ground;
  // The plate is seen almost edge-on: a narrow top face, a bright edge and
  // its front; only the light of the cut picks it out of the dark.
  const double light = std::exp(-ImpactDistance(p) / 55.0);
  const double ambient = 0.18 + 0.82 * SmoothStep(250.0, 420.0, p.x);
  Color plate;
  if (p.y < kPlateEdge) {
    plate = Mix(FromSrgb(0x151B24), FromSrgb(0x9AA4B2), 0.85 * light);
    plate = Scaled(plate, 0.55 + 0.45 * ambient);
  } else if (p.y < kPlateEdge + 1.0) {
    plate = Mix(FromSrgb(0x222A35), FromSrgb(0xE0C6A8), light);
    plate = Scaled(plate, 0.4 + 0.6 * ambient);
  } else if (p.y < kPlateBottom) {
    plate = Mix(FromSrgb(0x0C1016), FromSrgb(0x4B525C), 0.7 * light);
    plate = Scaled(plate, 0.5 + 0.5 * ambient);
  } else {
    // The bed beneath: slats catching a little light.
    const double slat = SmoothStep(0.6, 0.9, std::cos(p.x / 3.0));
    plate = Mix(FromSrgb(0x06080B), FromSrgb(0x2A2420), 0.6 * slat * light);
  }
  plate.a = 1.0;
  return plate;
}

Color BackgroundArt::Kerf(Point p, Color ground) const {
  if (p.x < kKerfStart - 10.0 || p.x > kBeamX) return ground;
  // Hot at the beam, cooling to a dull red and then nothing.
  const double heat = std::pow(
      std::clamp((p.x - kKerfStart) / (kBeamX - kKerfStart), 0.0, 1.0), 1.6);
  const double glow = Bell(p.y - (kPlateTop + 1.5), 0.6);
  const Color color = Mix(FromSrgb(0x901005), FromSrgb(0xFFC060), heat);
  return AddLight(ground, color, 2.6 * std::sqrt(heat) * glow);
}

Color BackgroundArt::Beam(Point p, Color ground) const {
  if (p.y < kNozzleTipY - 2.0 || p.y > kImpact.y + 1.0) return ground;
  const double dx = p.x - kBeamX;
  const double on = SmoothStep(kNozzleTipY - 2.0, kNozzleTipY + 3.0, p.y);
  // The haze builds up over a little distance below the nozzle.
  const double haze = SmoothStep(kNozzleTipY - 2.0, kNozzleTipY + 30.0, p.y);
  Color c = AddLight(ground, FromSrgb(0xFF2A14), 0.16 * haze * Bell(dx, 7.0));
  c = AddLight(c, FromSrgb(0xFF3A22), 1.1 * on * Bell(dx, 1.9));
  return AddLight(c, FromSrgb(0xFFE6DC), 2.2 * on * Bell(dx, 0.7));
}

Color BackgroundArt::Nozzle(Point p, Color ground) const {
  // The head: a body, a collar and a cone ending just above the beam.
  constexpr double kCollarTop = 20.0;
  constexpr double kConeTop = 24.0;
  double half = 0.0;
  if (p.y < kCollarTop) {
    half = 12.0;
  } else if (p.y < kConeTop) {
    half = 14.0;
  } else if (p.y < kNozzleTipY) {
    half = 11.0 - 8.0 * (p.y - kConeTop) / (kNozzleTipY - kConeTop);
  } else {
    return ground;
  }
  const double dx = p.x - kBeamX;
  if (std::abs(dx) > half) return ground;

  // Lit from the upper left like a turned metal part; a darker rim keeps
  // its outline crisp against the wall.
  const double u = dx / half;
  Color metal =
      Mix(FromSrgb(0x1E242D), FromSrgb(0x58626F), SmoothStep(1.0, -0.2, u));
  metal = Mix(metal, FromSrgb(0xB4BDC8), 0.8 * Bell(u + 0.42, 0.16));
  if (half - std::abs(dx) < 1.0 || std::abs(p.y - kCollarTop) < 0.6 ||
      std::abs(p.y - kConeTop) < 0.6) {
    metal = Scaled(metal, 0.55);
  }
  metal.a = 1.0;
  // The beam's light on the cone's lower end.
  const double tip = SmoothStep(kNozzleTipY - 8.0, kNozzleTipY, p.y);
  return AddLight(metal, FromSrgb(0xFF5030), 0.35 * tip * Bell(dx, 3.0));
}

Color BackgroundArt::Sparks(Point p, Color ground) const {
  if (p.y > kImpact.y + 4.0 || p.x < kImpact.x - 60.0) return ground;
  Color c = ground;
  for (const Spark& spark : sparks_) {
    // The nearest point of the streak's path, and how far along it lies.
    double nearest = 1e9;
    double position = 0.0;
    for (int k = 0; k < 4; ++k) {
      double along = 0.0;
      const double d =
          DistanceToSegment(p, spark.path[k], spark.path[k + 1], &along);
      if (d < nearest) {
        nearest = d;
        position = (k + along) / 4.0;
      }
    }
    if (nearest > 4.0) continue;
    // Brightest at the head of the streak, fading along its tail.
    const double heat = spark.heat * (0.35 + 0.65 * position);
    const Color color = Mix(FromSrgb(0xFF4A0E), FromSrgb(0xFFE7A0), heat);
    c = AddLight(c, color, 1.6 * heat * Bell(nearest, spark.width));
  }
  // The white-hot point where the beam meets the steel.
  const double d = ImpactDistance(p);
  c = AddLight(c, FromSrgb(0xFFB040), 1.4 * Bell(d, 4.5));
  return AddLight(c, FromSrgb(0xFFF6E6), 5.0 * Bell(d, 1.6));
}

}  // namespace brevalon::art
