// The committed artwork files as the windows and the executable need them:
// the background picture's format and its dark ground behind the captions,
// and the window icon's exact layout.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tests/packaging/binary_reader.h"
#include "tests/packaging/icon_entry.h"

namespace brevalon::packaging {
namespace {

const std::filesystem::path kResources = BREVALON_RESOURCES_DIR;

constexpr int kPictureWidth = 459;
constexpr int kPictureHeight = 301;
constexpr std::size_t kPictureRowBytes = 1380;  // 459 * 3, padded to 4
constexpr std::size_t kPixelsOffset = 14 + 40;

TEST(BackgroundPictureTest, IsAnUncompressed24BitBmpOf459By301) {
  const auto bmp = BinaryReader::FromFile(kResources / "background.bmp");
  EXPECT_EQ(bmp.U8(0), 'B');
  EXPECT_EQ(bmp.U8(1), 'M');
  EXPECT_EQ(bmp.U32(2), bmp.size());
  EXPECT_EQ(bmp.U32(10), kPixelsOffset);
  EXPECT_EQ(bmp.U32(14), 40u) << "BITMAPINFOHEADER";
  EXPECT_EQ(bmp.I32(18), kPictureWidth);
  EXPECT_EQ(bmp.I32(22), kPictureHeight) << "positive: rows bottom-up";
  EXPECT_EQ(bmp.U16(26), 1) << "planes";
  EXPECT_EQ(bmp.U16(28), 24) << "bits per pixel";
  EXPECT_EQ(bmp.U32(30), 0u) << "BI_RGB, uncompressed";
  EXPECT_EQ(bmp.U32(46), 0u) << "no palette";
  EXPECT_EQ(bmp.size(), kPixelsOffset + kPictureRowBytes * kPictureHeight);
}

// WCAG relative luminance of an sRGB colour.
double Luminance(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  auto linear = [](std::uint8_t byte) {
    const double c = byte / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// A white caption's box in the window's client area, in pixels.
struct Caption {
  const char* name;
  int x, y, width, height;
};

TEST(BackgroundPictureTest, IsDarkBehindEveryWhiteCaption) {
  // The picture is stretched over a box one pixel left of the client area,
  // 441 x 321 pixels; the captions' boxes are mapped back to the picture's
  // pixels they show.
  constexpr double kScaleX = 441.0 / kPictureWidth;
  constexpr double kScaleY = 321.0 / kPictureHeight;
  constexpr Caption kCaptions[] = {
      {"Label5, the heading", 128, 25, 235, 26},
      {"Label1", 20, 91, 193, 25},
      {"Label2", 20, 137, 249, 25},
      {"Label3", 20, 187, 257, 25},
      {"Label4", 20, 265, 268, 50},
  };
  // White text needs at least 7:1 against its ground (WCAG AAA).
  constexpr double kMinimumContrast = 7.0;

  const auto bmp = BinaryReader::FromFile(kResources / "background.bmp");
  for (const Caption& c : kCaptions) {
    SCOPED_TRACE(c.name);
    const int left = static_cast<int>(std::floor((c.x + 1) / kScaleX));
    const int right =
        static_cast<int>(std::ceil((c.x + 1 + c.width) / kScaleX));
    const int top = static_cast<int>(std::floor(c.y / kScaleY));
    const int bottom = static_cast<int>(std::ceil((c.y + c.height) / kScaleY));
    double brightest = 0.0;
    for (int y = top; y < std::min(bottom, kPictureHeight); ++y) {
      const std::size_t row =
          kPixelsOffset + (kPictureHeight - 1 - y) * kPictureRowBytes;
      for (int x = left; x < std::min(right, kPictureWidth); ++x) {
        const std::size_t at = row + static_cast<std::size_t>(x) * 3;
        brightest = std::max(
            brightest, Luminance(bmp.U8(at + 2), bmp.U8(at + 1), bmp.U8(at)));
      }
    }
    EXPECT_GE(1.05 / (brightest + 0.05), kMinimumContrast)
        << "brightest luminance behind the caption: " << brightest;
  }
}

constexpr std::size_t kIconDirectorySize = 6 + 16;
constexpr std::size_t kIconImageSize = kWindowIconEntry.image_size;

TEST(WindowIconTest, HoldsOne32By32ImageOf256ColoursWithoutTransparency) {
  const auto ico = BinaryReader::FromFile(kResources / "brevalon.ico");
  ASSERT_EQ(ico.size(), kIconDirectorySize + kIconImageSize);
  // The directory and its one entry.
  EXPECT_EQ(ico.U16(0), 0) << "reserved";
  EXPECT_EQ(ico.U16(2), 1) << "type: icon";
  EXPECT_EQ(ico.U16(4), 1) << "image count";
  EXPECT_EQ(IconEntry::Read(ico, 6), kWindowIconEntry);
  EXPECT_EQ(ico.U32(18), kIconDirectorySize) << "image offset";

  // The image: header, 256-entry palette, 8-bit pixels, AND mask.
  constexpr std::size_t kImage = kIconDirectorySize;
  EXPECT_EQ(ico.U32(kImage), 40u) << "BITMAPINFOHEADER";
  EXPECT_EQ(ico.I32(kImage + 4), 32);
  EXPECT_EQ(ico.I32(kImage + 8), 64) << "pixels and mask: twice the height";
  EXPECT_EQ(ico.U16(kImage + 12), 1) << "planes";
  EXPECT_EQ(ico.U16(kImage + 14), 8) << "bits per pixel";
  EXPECT_EQ(ico.U32(kImage + 16), 0u) << "BI_RGB";
  constexpr std::size_t kMask = kImage + 40 + 256 * 4 + 32 * 32;
  const auto mask = ico.Slice(kMask, 32 * 4);
  EXPECT_TRUE(std::all_of(mask.begin(), mask.end(), [](std::uint8_t bits) {
    return bits == 0;
  })) << "a set AND-mask bit makes a pixel transparent";
}

TEST(WindowIconTest, ExecutablesIconImageIsTheWindowIconsImage) {
  // The resource script embeds this file as the icon image; it must stay
  // the very image of the .ico file.
  const auto ico = BinaryReader::FromFile(kResources / "brevalon.ico");
  const auto image =
      BinaryReader::FromFile(kResources / "brevalon-icon-image.bin");
  EXPECT_EQ(image.bytes(), ico.Slice(kIconDirectorySize, kIconImageSize));
}

}  // namespace
}  // namespace brevalon::packaging
