#ifndef BREVALON_RESOURCES_WINDOW_ICON_PIXELS_H_
#define BREVALON_RESOURCES_WINDOW_ICON_PIXELS_H_

#include <cstdint>
#include <span>

namespace brevalon {

// One render of the window icon, `size` pixels square, row by row from the
// top, each pixel 0xAARRGGBB (QImage::Format_ARGB32).
struct WindowIconRender {
  int size;
  const std::uint32_t* pixels;
};

// The window icon's renders, smallest first, read from its image files when
// the program was built: the program sets its icon from them without
// loading an image reader.
std::span<const WindowIconRender> WindowIconRenders();

}  // namespace brevalon

#endif  // BREVALON_RESOURCES_WINDOW_ICON_PIXELS_H_
