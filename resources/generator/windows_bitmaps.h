#ifndef BREVALON_RESOURCES_GENERATOR_WINDOWS_BITMAPS_H_
#define BREVALON_RESOURCES_GENERATOR_WINDOWS_BITMAPS_H_

#include <cstdint>
#include <vector>

#include "resources/generator/palette_quantizer.h"

namespace brevalon::art {

// An uncompressed 24-bit BMP file from rows of R, G, B bytes (top row
// first).
std::vector<std::uint8_t> EncodeBmp24(const std::vector<std::uint8_t>& rgb,
                                      int width, int height);

// An icon image as a Windows executable stores it: a BITMAPINFOHEADER of
// double height, the 256-entry palette, the 8-bit pixels and an all-zero
// AND mask, so no pixel is transparent.
std::vector<std::uint8_t> EncodeIconImage(const IndexedImage& image, int size);

// An .ico file holding the one image. The directory entry gives a colour
// count of 255, as the executable's icon group does.
std::vector<std::uint8_t> EncodeIco(const std::vector<std::uint8_t>& image,
                                    int size);

}  // namespace brevalon::art

#endif  // BREVALON_RESOURCES_GENERATOR_WINDOWS_BITMAPS_H_
