#ifndef BREVALON_RESOURCES_GENERATOR_LIGHT_H_
#define BREVALON_RESOURCES_GENERATOR_LIGHT_H_

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>

class QPainter;

namespace brevalon::art {

// The colours of the laser's light, shared by the background and the icon so
// that both show the same beam and the same cut.
inline constexpr QRgb kBeamRed = 0xFF2A14;
inline constexpr QRgb kBeamCore = 0xFFE6DC;
inline constexpr QRgb kEmber = 0xFF4A0E;
inline constexpr QRgb kFlame = 0xFFA040;
inline constexpr QRgb kSparkHot = 0xFFE7A0;
inline constexpr QRgb kWhiteHot = 0xFFF6E6;

// Light is added onto the picture rather than painted over it: a glow
// brightens whatever lies beneath, and where two overlap they add up, as
// light does. `strength` scales the light, 1 being the colour at full.

// A round glow, brightest at its centre and gone at `radius`.
void AddGlow(QPainter& painter, QPointF centre, qreal radius, QRgb colour,
             qreal strength);

// A vertical shaft of light from `top` to `bottom`, brightest on `x` and gone
// `half_width` to either side.
void AddShaft(QPainter& painter, qreal x, qreal top, qreal bottom,
              qreal half_width, QRgb colour, qreal strength);

// A streak along `path`, from a faint ember at `tail` to `head_colour` at
// `head`.
void AddStreak(QPainter& painter, const QPainterPath& path, QPointF tail,
               QPointF head, qreal width, QRgb head_colour, qreal strength);

// A surface lit by the cut alone: `lit` near `source`, fading into `dark`
// over `reach`.
QRadialGradient LitBy(QPointF source, qreal reach, QRgb dark, QRgb lit);

}  // namespace brevalon::art

#endif  // BREVALON_RESOURCES_GENERATOR_LIGHT_H_
