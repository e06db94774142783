#ifndef BREVALON_RESOURCES_GENERATOR_BACKGROUND_ART_H_
#define BREVALON_RESOURCES_GENERATOR_BACKGROUND_ART_H_

#include <QImage>

namespace brevalon::art {

// The calculator window's background: a dark workshop with a laser head in
// the top-right corner whose beam runs down the right edge and cuts a steel
// plate at the bottom right, throwing sparks. Everything bright keeps to the
// right-hand strip and the bottom-right corner; the captions and the heading
// lie over the dark left and top.
class BackgroundArt {
 public:
  // The picture's own size in pixels.
  static constexpr int kWidth = 459;
  static constexpr int kHeight = 301;

  // The picture as stored: drawn in the window's client-area pixels and
  // squeezed to the picture's size, so that it looks right once the window
  // stretches it back over its client area.
  static QImage Draw();
};

}  // namespace brevalon::art

#endif  // BREVALON_RESOURCES_GENERATOR_BACKGROUND_ART_H_
