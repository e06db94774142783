#ifndef BREVALON_RESOURCES_GENERATOR_ICON_ART_H_
#define BREVALON_RESOURCES_GENERATOR_ICON_ART_H_

#include <QImage>
#include <QPainterPath>
#include <QPointF>

class QPainter;

namespace brevalon::art {

// The program's icon: a laser head whose beam strikes a steel plate in a
// burst of sparks, on a dark tile in the background picture's colours. One
// drawing in units of the icon's side serves every size, drawn afresh at
// each; lines are kept at least a pixel wide so the small sizes stay
// readable.
class IconArt {
 public:
  enum class Tile {
    kSquare,   // fills every pixel: the window icon has no transparency
    kRounded,  // transparent corners, for the desktop's icon theme
  };

  IconArt(int size, Tile tile);

  // Premultiplied ARGB, `size` pixels square.
  QImage Draw() const;

 private:
  QPainterPath TileOutline() const;
  void DrawGround(QPainter& painter) const;
  void DrawPlate(QPainter& painter) const;
  void DrawBeam(QPainter& painter) const;
  void DrawBurst(QPainter& painter) const;
  // `units`, but never thinner than a pixel.
  qreal Wide(qreal units) const;

  int size_;
  Tile tile_;
  QPointF impact_;
};

}  // namespace brevalon::art

#endif  // BREVALON_RESOURCES_GENERATOR_ICON_ART_H_
