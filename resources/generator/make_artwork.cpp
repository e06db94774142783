// Draws the program's artwork and writes the files committed in resources/:
//
//   background.bmp               the calculator window's background picture
//   brevalon.ico                 the window icon, 32 x 32, 256 colours
//   brevalon-icon-image.bin      that icon's image alone, as the Windows
//                                executable's icon resource holds it
//   icons/brevalon-<N>.png       the desktop icon at N x N for the icon theme
//
// Usage: brevalon_make_artwork OUTPUT_FOLDER
//
// The output depends on nothing but this code: no clock, no unseeded
// randomness, so running it again gives the same bytes.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "resources/generator/background_art.h"
#include "resources/generator/icon_art.h"
#include "resources/generator/palette_quantizer.h"
#include "resources/generator/png_encoder.h"
#include "resources/generator/windows_bitmaps.h"

namespace {

using brevalon::art::BackgroundArt;
using brevalon::art::IconArt;

constexpr int kWindowIconSize = 32;
constexpr int kThemeIconSizes[] = {16, 32, 48, 64, 128, 256};

bool WriteFile(const std::filesystem::path& path,
               const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) std::cerr << "cannot write " << path << '\n';
  return static_cast<bool>(out);
}

bool WriteBackground(const std::filesystem::path& folder) {
  const auto picture = BackgroundArt().Render();
  return WriteFile(folder / "background.bmp",
                   brevalon::art::EncodeBmp24(picture.ToRgb8(), picture.width(),
                                              picture.height()));
}

bool WriteWindowIcon(const std::filesystem::path& folder) {
  const auto drawing =
      IconArt(kWindowIconSize, IconArt::Tile::kSquare).Render().ToRgb8();
  const auto image = brevalon::art::EncodeIconImage(
      brevalon::art::PaletteQuantizer::Quantize(drawing), kWindowIconSize);
  return WriteFile(folder / "brevalon-icon-image.bin", image) &&
         WriteFile(folder / "brevalon.ico",
                   brevalon::art::EncodeIco(image, kWindowIconSize));
}

bool WriteThemeIcons(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder / "icons");
  for (int size : kThemeIconSizes) {
    const auto rgba = IconArt(size, IconArt::Tile::kRounded).Render().ToRgba8();
    const auto name = "brevalon-" + std::to_string(size) + ".png";
    if (!WriteFile(folder / "icons" / name,
                   brevalon::art::PngEncoder::Encode(rgba, size, size))) {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: brevalon_make_artwork OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "cannot create " << folder << ": " << error.message() << '\n';
    return 1;
  }
  const bool written = WriteBackground(folder) && WriteWindowIcon(folder) &&
                       WriteThemeIcons(folder);
  return written ? 0 : 1;
}
