#ifndef BREVALON_RESOURCES_GENERATOR_WINDOW_ICON_H_
#define BREVALON_RESOURCES_GENERATOR_WINDOW_ICON_H_

#include <QByteArray>
#include <QImage>

namespace brevalon::art {

// The window icon in the two forms the program carries: a 32 x 32 image of
// 8 bits per pixel with a 256-entry palette and no transparent pixel, as the
// Windows executable's icon resource holds it, and the .ico file of that
// one image. Written by hand because Qt's icon writer neither keeps a
// palette nor gives the colour count of 255 the icon group's entry needs.
class WindowIcon {
 public:
  static constexpr int kSize = 32;

  // From an opaque drawing `kSize` pixels square.
  explicit WindowIcon(const QImage& drawing);

  // A BITMAPINFOHEADER of double height (pixels and mask), the palette, the
  // pixels bottom-up and an all-zero AND mask: 2,216 bytes.
  QByteArray Image() const;

  // The image behind a one-entry icon directory.
  QByteArray Ico() const;

 private:
  static QImage Indexed(const QImage& drawing);

  QImage indexed_;
};

}  // namespace brevalon::art

#endif  // BREVALON_RESOURCES_GENERATOR_WINDOW_ICON_H_
