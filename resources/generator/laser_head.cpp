#include "resources/generator/laser_head.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "resources/generator/light.h"

namespace brevalon::art {
namespace {

// The shape in units, up from the tip: the cone narrows from the collar to
// the tip, the collar stands a little proud of the body.
constexpr qreal kBodyHalf = 0.15;
constexpr qreal kCollarHalf = 0.185;
constexpr qreal kConeHalf = 0.135;
constexpr qreal kTipHalf = 0.05;
constexpr qreal kCollarBottom = -0.12;
constexpr qreal kCollarTop = -0.16;
constexpr qreal kCornerRadius = 0.04;

}  // namespace

LaserHead::LaserHead(QPointF tip, qreal unit, qreal body_top, qreal outline)
    : tip_(tip),
      unit_(unit),
      top_((body_top - tip.y()) / unit),
      outline_(outline) {}

QPointF LaserHead::At(qreal x, qreal y) const {
  return tip_ + QPointF(x, y) * unit_;
}

void LaserHead::Draw(QPainter& painter) const {
  // The body's lower corners lie under the collar; only its top ones show.
  QPainterPath body;
  const qreal corner = kCornerRadius * unit_;
  body.addRoundedRect(QRectF(At(-kBodyHalf, top_), At(kBodyHalf, kCollarTop)),
                      corner, corner);
  QPainterPath collar;
  collar.addRect(
      QRectF(At(-kCollarHalf, kCollarTop), At(kCollarHalf, kCollarBottom)));
  QPainterPath cone;
  cone.addPolygon(QPolygonF{At(-kConeHalf, kCollarBottom),
                            At(kConeHalf, kCollarBottom), At(kTipHalf, 0),
                            At(-kTipHalf, 0)});
  cone.closeSubpath();
  for (const QPainterPath& part : {body, collar, cone}) DrawPart(painter, part);
  // The beam lights the cone's lower end from below.
  AddGlow(painter, tip_, 0.08 * unit_, 0xFF5030, 0.6);
}

void LaserHead::DrawPart(QPainter& painter, const QPainterPath& part) const {
  // One gradient across the whole head, so the parts line up as one turned
  // piece: a highlight left of the middle, shadow towards the right.
  QLinearGradient metal(At(-kCollarHalf, 0), At(kCollarHalf, 0));
  metal.setColorAt(0.0, QColor(0x59636F));
  metal.setColorAt(0.3, QColor(0xDCE3EC));
  metal.setColorAt(0.5, QColor(0x7A8594));
  metal.setColorAt(1.0, QColor(0x262C35));
  painter.save();
  painter.setPen(QPen(QColor(0x12161C), outline_));
  painter.setBrush(metal);
  painter.drawPath(part);
  painter.restore();
}

}  // namespace brevalon::art
