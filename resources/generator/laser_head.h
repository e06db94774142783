#ifndef BREVALON_RESOURCES_GENERATOR_LASER_HEAD_H_
#define BREVALON_RESOURCES_GENERATOR_LASER_HEAD_H_

#include <QPointF>

class QPainter;
class QPainterPath;

namespace brevalon::art {

// The laser's head as both pictures show it: a body, a wider collar and a
// cone that ends just above the beam, in turned metal lit from the upper
// left.
class LaserHead {
 public:
  // `tip` is where the cone ends; `unit` sets the size (the collar is
  // 0.37 units wide); the body reaches up to `body_top`, which may lie above
  // the picture for a head hanging from beyond its edge. `outline` is the
  // width of the darker rim that keeps the shape crisp on a dark ground.
  LaserHead(QPointF tip, qreal unit, qreal body_top, qreal outline);

  void Draw(QPainter& painter) const;

 private:
  QPointF At(qreal x, qreal y) const;
  void DrawPart(QPainter& painter, const QPainterPath& part) const;

  QPointF tip_;
  qreal unit_;
  qreal top_;  // the body's top, in units from the tip
  qreal outline_;
};

}  // namespace brevalon::art

#endif  // BREVALON_RESOURCES_GENERATOR_LASER_HEAD_H_
