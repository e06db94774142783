// Draws the program's artwork and writes the files committed in resources/:
//
//   background.bmp               the calculator window's background picture
//   installer-side.bmp           the installer's welcome and finish picture
//   brevalon.ico                 the window icon, 32 x 32, 256 colours
//   brevalon-icon-image.bin      that icon's image alone, as the Windows
//                                executable's icon resource holds it
//   icons/brevalon-<N>.png       the desktop icon at N x N for the icon theme
//
// Usage: brevalon_make_artwork OUTPUT_FOLDER
//
// The output depends on nothing but this code and the Qt it is built with:
// no clock, no unseeded randomness, no fonts, so running it again gives the
// same bytes.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <cstdio>

#include "resources/generator/background_art.h"
#include "resources/generator/icon_art.h"
#include "resources/generator/window_icon.h"

namespace {

using brevalon::art::BackgroundArt;
using brevalon::art::IconArt;
using brevalon::art::WindowIcon;

constexpr int kThemeIconSizes[] = {16, 32, 48, 64, 128, 256};

bool Failed(const QString& path) {
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(bytes) != bytes.size()) {
    return Failed(path);
  }
  return true;
}

bool WriteImage(const QString& path, const QImage& image) {
  QImageWriter writer(path);
  // The smallest file; the time it takes does not matter here.
  writer.setQuality(0);
  if (!writer.write(image)) return Failed(path);
  return true;
}

// The installer's welcome and finish pages show a picture down their left
// side, which they stretch to their 164 x 314 pixels (at 100 %): the
// background's right-hand strip of that width, where its laser head, beam
// and sparks are. Stored without alpha, as the installer reads 24-bit
// bitmaps.
bool WriteInstallerSide(const QDir& folder) {
  constexpr int kWidth = 164;
  return WriteImage(folder.filePath("installer-side.bmp"),
                    BackgroundArt::Draw()
                        .copy(BackgroundArt::kWidth - kWidth, 0, kWidth,
                              BackgroundArt::kHeight)
                        .convertToFormat(QImage::Format_RGB888));
}

bool WriteWindowIcon(const QDir& folder) {
  const WindowIcon icon(
      IconArt(WindowIcon::kSize, IconArt::Tile::kSquare).Draw());
  return WriteFile(folder.filePath("brevalon-icon-image.bin"), icon.Image()) &&
         WriteFile(folder.filePath("brevalon.ico"), icon.Ico());
}

bool WriteThemeIcons(const QDir& folder) {
  for (int size : kThemeIconSizes) {
    const QString name = QStringLiteral("icons/brevalon-%1.png").arg(size);
    if (!WriteImage(folder.filePath(name),
                    IconArt(size, IconArt::Tile::kRounded).Draw())) {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: brevalon_make_artwork OUTPUT_FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("icons"))) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  const bool written =
      WriteImage(folder.filePath("background.bmp"), BackgroundArt::Draw()) &&
      WriteInstallerSide(folder) && WriteWindowIcon(folder) &&
      WriteThemeIcons(folder);
  return written ? 0 : 1;
}
