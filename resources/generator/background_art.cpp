#include "resources/generator/background_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <cmath>
#include <numbers>

#include "resources/generator/laser_head.h"
#include "resources/generator/light.h"

namespace brevalon::art {
namespace {

// The window's client area, and the box the picture is stretched over: it
// begins one pixel left of the client area.
constexpr qreal kClientWidth = 440;
constexpr qreal kClientHeight = 321;
constexpr QRectF kBox(-1, 0, 441, kClientHeight);

// The laser: the beam runs down the strip right of the input controls and
// meets the plate near the bottom.
constexpr qreal kBeamX = 423;
constexpr qreal kNozzleTipY = 40;
constexpr qreal kPlateTop = 302;
constexpr qreal kPlateEdge = 307;
constexpr qreal kPlateBottom = 315;
constexpr QPointF kImpact(kBeamX, kPlateTop + 0.5);
// Where the cut already made has cooled to nothing, behind the beam.
constexpr qreal kKerfStart = 330;

// Fixed seeds: every run draws the same streaks and sparks.
constexpr quint32 kBrushSeed = 0x5EED0003u;
constexpr quint32 kSparkSeed = 0x5EED0001u;

// A band of the plate seen edge-on, lit only by the cut.
void DrawPlateBand(QPainter& painter, qreal top, qreal bottom, QRgb dark,
                   QRgb lit) {
  painter.fillRect(QRectF(kBox.left(), top, kBox.width(), bottom - top),
                   LitBy(kImpact, 170, dark, lit));
}

void DrawWall(QPainter& painter) {
  // A deep blue-grey wall, a shade lighter towards the lit corner.
  QLinearGradient wall(0, 0, kClientWidth, kClientHeight);
  wall.setColorAt(0, QColor(0x090D13));
  wall.setColorAt(1, QColor(0x121A26));
  painter.fillRect(kBox, wall);
  QRadialGradient lit({330, 150}, 170);
  lit.setColorAt(0, QColor(0x1A, 0x26, 0x36, 130));
  lit.setColorAt(1, Qt::transparent);
  painter.fillRect(kBox, lit);

  // Darker towards the edges, drawn in units of the client area so that the
  // shade follows the window's proportions.
  painter.save();
  painter.scale(kClientWidth, kClientHeight);
  QRadialGradient shade({0.55, 0.5}, 0.8);
  shade.setColorAt(0.3, Qt::transparent);
  shade.setColorAt(1, QColor(0, 0, 0, 120));
  painter.fillRect(QRectF(-0.01, 0, 1.01, 1), shade);
  painter.restore();

  // The red haze the beam leaves in the air, and the glow of the cut.
  AddShaft(painter, kBeamX, kNozzleTipY, kImpact.y(), 60, kBeamRed, 0.04);
  AddGlow(painter, kImpact, 110, kBeamRed, 0.12);
  AddGlow(painter, kImpact, 36, 0xFF7A26, 0.35);
}

void DrawBrushing(QPainter& painter) {
  // Faint brushed streaks, alternately light and dark, so the wall does not
  // look flat and its gentle gradient shows no bands.
  QRandomGenerator random(kBrushSeed);
  for (int i = 0; i < 400; ++i) {
    const qreal y = random.bounded(kClientHeight);
    const qreal x = random.bounded(kClientWidth + 80) - 80;
    const qreal length = 20 + random.bounded(160.0);
    const int alpha = 2 + random.bounded(4);
    const QColor colour =
        i % 2 ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, 2 * alpha);
    painter.fillRect(QRectF(x, y, length, 1), colour);
  }
}

void DrawPlate(QPainter& painter) {
  // Seen almost edge-on: a narrow top face, a bright edge, its front and
  // the bed beneath; the light of the cut fades out long before the
  // captions on the left.
  DrawPlateBand(painter, kPlateTop, kPlateEdge, 0x0E131A, 0x9AA4B2);
  DrawPlateBand(painter, kPlateEdge, kPlateEdge + 1, 0x181E27, 0xE0C6A8);
  DrawPlateBand(painter, kPlateEdge + 1, kPlateBottom, 0x080B10, 0x4B525C);
  DrawPlateBand(painter, kPlateBottom, kClientHeight, 0x040507, 0x1E1A17);

  // The cut already made: hot at the beam, cooling to a dull red and then
  // nothing.
  QPainterPath kerf({kKerfStart, kPlateTop + 1});
  kerf.lineTo(kBeamX, kPlateTop + 1);
  AddStreak(painter, kerf, kerf.pointAtPercent(0), kerf.pointAtPercent(1), 1.4,
            0xFFC060, 1.0);
}

void DrawBeam(QPainter& painter) {
  AddShaft(painter, kBeamX, kNozzleTipY, kImpact.y(), 20, kBeamRed, 0.18);
  AddShaft(painter, kBeamX, kNozzleTipY, kImpact.y(), 6, kBeamRed, 1.0);
  AddShaft(painter, kBeamX, kNozzleTipY, kImpact.y(), 2, kBeamCore, 1.0);
}

void DrawSparks(QPainter& painter) {
  // Sparks fly up and out of the cut and fall back under their weight; most
  // go left, into the open, since the window's edge is close on the right.
  // A thrown spark's path is a parabola, which a quadratic curve follows
  // exactly.
  constexpr int kSparkCount = 56;
  constexpr qreal kDegrees = std::numbers::pi / 180;
  QRandomGenerator random(kSparkSeed);
  for (int i = 0; i < kSparkCount; ++i) {
    const qreal angle = (-72 + random.bounded(128.0)) * kDegrees;
    const qreal reach = 12 + 46 * std::pow(random.generateDouble(), 1.3);
    const qreal start = 0.12 + random.bounded(0.45);
    const qreal end = start + 0.18 + random.bounded(0.35);
    const qreal width = 0.7 + random.bounded(0.7);
    const qreal heat = 0.5 + 0.5 * random.generateDouble() * (1 - start);

    const QPointF velocity(std::sin(angle) * reach, -std::cos(angle) * reach);
    const QPointF gravity(0, 0.35 * reach);
    auto at = [&](qreal s) { return kImpact + velocity * s + gravity * s * s; };
    auto slope = [&](qreal s) { return velocity + 2 * gravity * s; };
    QPainterPath path(at(start));
    path.quadTo(at(start) + slope(start) * (end - start) / 2, at(end));
    AddStreak(painter, path, at(start), at(end), width, kSparkHot, heat);
  }
  // The white-hot point where the beam meets the steel.
  AddGlow(painter, kImpact, 14, kFlame, 1.0);
  AddGlow(painter, kImpact, 5, kWhiteHot, 1.0);
}

}  // namespace

QImage BackgroundArt::Draw() {
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  // 96 dots per inch, the resolution the window's layout is drawn for.
  picture.setDotsPerMeterX(3780);
  picture.setDotsPerMeterY(3780);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(kWidth / kBox.width(), kHeight / kBox.height());
  painter.translate(-kBox.left(), 0);

  DrawWall(painter);
  DrawBrushing(painter);
  DrawPlate(painter);
  DrawBeam(painter);
  LaserHead({kBeamX, kNozzleTipY}, 85, -10, 1).Draw(painter);
  DrawSparks(painter);
  return picture;
}

}  // namespace brevalon::art
