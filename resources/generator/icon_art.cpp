#include "resources/generator/icon_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "resources/generator/laser_head.h"
#include "resources/generator/light.h"

namespace brevalon::art {
namespace {

constexpr qreal kHeadTop = 0.08;
constexpr qreal kNozzleTip = 0.38;
constexpr qreal kPlateTop = 0.69;
constexpr qreal kPlateEdge = 0.78;
constexpr qreal kPlateBottom = 0.87;
constexpr qreal kImpactY = 0.735;
constexpr qreal kKerfStart = 0.20;

// The rays of the burst: angle from straight up (degrees) and length.
struct Ray {
  qreal angle;
  qreal length;
};
constexpr Ray kRays[] = {{-76, 0.17}, {-52, 0.24}, {-28, 0.16}, {24, 0.18},
                         {46, 0.25},  {68, 0.15},  {84, 0.21}};

}  // namespace

IconArt::IconArt(int size, Tile tile)
    : size_(size),
      tile_(tile),
      // The beam on a pixel column's centre, so that its core stays sharp.
      impact_(0.5 + 0.5 / size, kImpactY) {}

qreal IconArt::Wide(qreal units) const { return std::max(units, 1.0 / size_); }

QImage IconArt::Draw() const {
  QImage icon(size_, size_, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size_, size_);
  // Everything stays inside the tile; its outline cuts glows and rays.
  painter.setClipPath(TileOutline());
  DrawGround(painter);
  DrawPlate(painter);
  DrawBeam(painter);
  LaserHead({impact_.x(), kNozzleTip}, 1, kHeadTop, 0.015).Draw(painter);
  DrawBurst(painter);
  return icon;
}

QPainterPath IconArt::TileOutline() const {
  QPainterPath outline;
  if (tile_ == Tile::kSquare) {
    outline.addRect(0, 0, 1, 1);
  } else {
    outline.addRoundedRect(0.04, 0.04, 0.92, 0.92, 0.17, 0.17);
  }
  return outline;
}

void IconArt::DrawGround(QPainter& painter) const {
  QLinearGradient ground(0, 0, 0, 1);
  ground.setColorAt(0, QColor(0x1F2B3D));
  ground.setColorAt(1, QColor(0x0A0E15));
  painter.fillRect(QRectF(0, 0, 1, 1), ground);
  AddGlow(painter, impact_, 0.5, 0xFF5A20, 0.15);
  // A faint light rim keeps the tile's shape on dark panels; the clip keeps
  // its inner half.
  painter.strokePath(TileOutline(), QPen(QColor(0x44556E), 2 * Wide(0.02)));
}

void IconArt::DrawPlate(QPainter& painter) const {
  // The plate in a slight top view: a trapezoid top face, its lit front edge
  // and the darker front face.
  QPainterPath top;
  top.addPolygon(QPolygonF{{0.17, kPlateTop},
                           {0.83, kPlateTop},
                           {0.92, kPlateEdge},
                           {0.08, kPlateEdge}});
  painter.fillPath(top, LitBy(impact_, 0.5, 0x4A5566, 0xAEB8C6));
  const qreal edge = Wide(0.03);
  painter.fillRect(QRectF(0.08, kPlateEdge - edge / 2, 0.84, edge),
                   LitBy(impact_, 0.5, 0x8C97A6, 0xF2E6D8));
  painter.fillRect(QRectF(0.08, kPlateEdge + edge / 2, 0.84,
                          kPlateBottom - kPlateEdge - edge / 2),
                   LitBy(impact_, 0.5, 0x262D38, 0x4E5766));

  // The cut behind the beam, cooling from white-hot to dull red.
  QPainterPath kerf({kKerfStart, kImpactY});
  kerf.lineTo(impact_);
  AddStreak(painter, kerf, kerf.pointAtPercent(0), impact_, Wide(0.028),
            0xFFD98A, 1.0);
}

void IconArt::DrawBeam(QPainter& painter) const {
  const qreal x = impact_.x();
  // The wide haze only where there are pixels enough to show it; at small
  // sizes it would smear the beam into a band.
  const qreal haze = 0.35 * std::clamp(size_ / 128.0, 0.15, 1.0);
  AddShaft(painter, x, kNozzleTip, kImpactY, 0.2, kBeamRed, haze);
  AddShaft(painter, x, kNozzleTip, kImpactY, 3 * Wide(0.026), kBeamRed, 1.0);
  // A hard-edged core at least a pixel wide.
  const qreal core = Wide(0.018);
  painter.fillRect(
      QRectF(x - core / 2, kNozzleTip, core, kImpactY - kNozzleTip),
      QColor(kBeamCore));
}

void IconArt::DrawBurst(QPainter& painter) const {
  // Hot at the plate, cooling and thinning towards each ray's end.
  constexpr qreal kDegrees = std::numbers::pi / 180;
  for (const Ray& ray : kRays) {
    const QPointF direction(std::sin(ray.angle * kDegrees),
                            -std::cos(ray.angle * kDegrees));
    const QPointF from = impact_ + direction * 0.05;
    const QPointF to = impact_ + direction * ray.length;
    QPainterPath path(from);
    path.lineTo(to);
    AddStreak(painter, path, to, from, Wide(0.03), kSparkHot, 1.0);
  }
  AddGlow(painter, impact_, 0.16, kFlame, 1.0);
  AddGlow(painter, impact_, Wide(0.08), kWhiteHot, 1.0);
}

}  // namespace brevalon::art
