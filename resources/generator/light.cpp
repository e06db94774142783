#include "resources/generator/light.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace brevalon::art {
namespace {

QColor Light(QRgb colour, qreal strength) {
  QColor light(colour);
  light.setAlphaF(static_cast<float>(std::clamp(strength, 0.0, 1.0)));
  return light;
}

QColor Mix(QRgb from, QRgb to, qreal t) {
  auto channel = [t](int a, int b) { return a + qRound((b - a) * t); };
  return QColor(channel(qRed(from), qRed(to)),
                channel(qGreen(from), qGreen(to)),
                channel(qBlue(from), qBlue(to)));
}

// The light's strength from full at 0 to nothing at 1. It falls off like a
// bell: a straight ramp would show a sharp peak at the centre.
QGradientStops Falloff(QRgb colour, qreal strength) {
  constexpr int kSteps = 8;
  QGradientStops stops;
  for (int i = 0; i <= kSteps; ++i) {
    const qreal t = static_cast<qreal>(i) / kSteps;
    stops.append({t, Light(colour, strength * std::exp(-4.5 * t * t))});
  }
  stops.last().second.setAlpha(0);
  return stops;
}

// Draws with the painter's state set for adding light; restores it after.
template <typename Draw>
void Adding(QPainter& painter, Draw draw) {
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_Plus);
  painter.setPen(Qt::NoPen);
  draw();
  painter.restore();
}

}  // namespace

void AddGlow(QPainter& painter, QPointF centre, qreal radius, QRgb colour,
             qreal strength) {
  QRadialGradient gradient(centre, radius);
  gradient.setStops(Falloff(colour, strength));
  Adding(painter, [&] {
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
  });
}

void AddShaft(QPainter& painter, qreal x, qreal top, qreal bottom,
              qreal half_width, QRgb colour, qreal strength) {
  // The fall-off mirrored about the shaft's middle.
  QLinearGradient gradient(x - half_width, 0, x + half_width, 0);
  for (const auto& [t, light] : Falloff(colour, strength)) {
    gradient.setColorAt(0.5 - t / 2, light);
    gradient.setColorAt(0.5 + t / 2, light);
  }
  Adding(painter, [&] {
    painter.fillRect(QRectF(x - half_width, top, 2 * half_width, bottom - top),
                     gradient);
  });
}

void AddStreak(QPainter& painter, const QPainterPath& path, QPointF tail,
               QPointF head, qreal width, QRgb head_colour, qreal strength) {
  QLinearGradient gradient(tail, head);
  gradient.setColorAt(0, Light(kEmber, 0));
  gradient.setColorAt(0.5, Light(kEmber, 0.7 * strength));
  gradient.setColorAt(1, Light(head_colour, strength));
  Adding(painter, [&] {
    painter.strokePath(path,
                       QPen(gradient, width, Qt::SolidLine, Qt::RoundCap));
  });
}

QRadialGradient LitBy(QPointF source, qreal reach, QRgb dark, QRgb lit) {
  // Most of the light stays close to the source, with a long faint tail.
  QRadialGradient gradient(source, reach);
  for (qreal t : {0.0, 0.15, 0.35, 0.6, 1.0}) {
    gradient.setColorAt(t, Mix(dark, lit, 1.0 - std::sqrt(t)));
  }
  return gradient;
}

}  // namespace brevalon::art
