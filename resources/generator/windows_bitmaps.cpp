/*
 * Writes Windows bitmap data, little-endian, through ByteWriter: a whole 24-bit BMP file, the
 * bitmap of an 8-bit icon image, and a one-entry .ico file around such an image. The first two
 * share InfoHeader for the 40-byte BITMAPINFOHEADER. EncodeIconImage's bytes are what EncodeIco
 * expects, placed straight after its 22-byte directory.
 */
#include "resources/generator/windows_bitmaps.h"

#include "resources/generator/byte_writer.h"

namespace brevalon::art {
namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0;
// 96 dots per inch, the resolution the window's layout is drawn for.
constexpr std::uint32_t kPixelsPerMeter = 3780;

void InfoHeader(ByteWriter& out, int width, int height, int bits,
                std::uint32_t image_size, std::uint32_t colors_used,
                std::uint32_t pixels_per_meter) {
  out.U32Le(kInfoHeaderSize);
  out.U32Le(static_cast<std::uint32_t>(width));
  out.U32Le(static_cast<std::uint32_t>(height));
  out.U16Le(1);  // planes
  out.U16Le(static_cast<std::uint16_t>(bits));
  out.U32Le(kBiRgb);
  out.U32Le(image_size);
  out.U32Le(pixels_per_meter);
  out.U32Le(pixels_per_meter);
  out.U32Le(colors_used);
  out.U32Le(0);  // all colours important
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const std::vector<std::uint8_t>& rgb,
                                      int width, int height) {
  // Rounds each row up to a multiple of four bytes: width 5 gives 15 bytes, and (15 + 3) & ~3 is
  // 16, so one padding byte a row.
  const std::uint32_t stride =
      (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
  const std::uint32_t image_size = stride * static_cast<std::uint32_t>(height);
  // A 14-byte file header and the 40-byte info header come before the pixels, so they start at
  // byte 54.
  const std::uint32_t offset = 14 + kInfoHeaderSize;
  ByteWriter out;
  out.U8('B');
  out.U8('M');
  out.U32Le(offset + image_size);
  out.U32Le(0);  // reserved
  out.U32Le(offset);
  InfoHeader(out, width, height, 24, image_size, 0, kPixelsPerMeter);
  // Rows bottom-up, pixels as B, G, R, each row padded to four bytes.
  for (int y = height - 1; y >= 0; --y) {
    // The input has no row padding: row y starts at y * width * 3.
    const std::size_t row = static_cast<std::size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x) {
      const std::size_t i = row + static_cast<std::size_t>(x) * 3;
      out.U8(rgb[i + 2]);
      out.U8(rgb[i + 1]);
      out.U8(rgb[i]);
    }
    out.Zeros(stride - static_cast<std::uint32_t>(width) * 3);
  }
  return out.bytes();
}

std::vector<std::uint8_t> EncodeIconImage(const IndexedImage& image, int size) {
  const auto side = static_cast<std::uint32_t>(size);
  // For size 32 the pixel rows need no padding, and the mask stride is ((32 + 31) / 32) * 4 = 4
  // bytes, so the image size given is (32 + 4) * 32 = 1,152.
  const std::uint32_t pixel_stride = (side + 3) & ~3u;
  const std::uint32_t mask_stride = ((side + 31) / 32) * 4;
  ByteWriter out;
  // An icon's header counts the AND mask's rows too: twice the height.
  InfoHeader(out, size, 2 * size, 8, (pixel_stride + mask_stride) * side, 256,
             0);
  // Each palette entry is written B, G, R and a zero byte; the header above declares 256 colours
  // used.
  for (const Rgb8& c : image.palette) {
    out.U8(c.b);
    out.U8(c.g);
    out.U8(c.r);
    out.U8(0);
  }
  for (int y = size - 1; y >= 0; --y) {
    for (int x = 0; x < size; ++x) {
      out.U8(image.indices[static_cast<std::size_t>(y) * side +
                           static_cast<std::size_t>(x)]);
    }
    out.Zeros(pixel_stride - side);
  }
  // The AND mask is all zero, which leaves every pixel opaque.
  out.Zeros(mask_stride * side);
  return out.bytes();
}

std::vector<std::uint8_t> EncodeIco(const std::vector<std::uint8_t>& image,
                                    int size) {
  constexpr std::uint32_t kDirectorySize = 6 + 16;
  ByteWriter out;
  out.U16Le(0);  // reserved
  out.U16Le(1);  // an icon, not a cursor
  out.U16Le(1);  // one image
  out.U8(static_cast<std::uint8_t>(size));
  out.U8(static_cast<std::uint8_t>(size));
  out.U8(255);   // colour count
  out.U8(0);     // reserved
  out.U16Le(1);  // planes
  out.U16Le(8);  // bits per pixel
  // The image size, then where it starts: 22 bytes in, past the 6-byte header and the one 16-byte
  // entry.
  out.U32Le(static_cast<std::uint32_t>(image.size()));
  out.U32Le(kDirectorySize);
  out.Bytes(image);
  return out.bytes();
}

}  // namespace brevalon::art
