#include "resources/generator/window_icon.h"

#include <QDataStream>
#include <QIODevice>
#include <QSet>

namespace brevalon::art {
namespace {

constexpr int kPaletteSize = 256;
constexpr quint32 kInfoHeaderSize = 40;
constexpr quint32 kPixelBytes = WindowIcon::kSize * WindowIcon::kSize;
// One bit a pixel, each row padded to four bytes.
constexpr quint32 kMaskBytes =
    (WindowIcon::kSize + 31) / 32 * 4 * WindowIcon::kSize;

qsizetype ColourCount(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  }
  return colours.size();
}

}  // namespace

WindowIcon::WindowIcon(const QImage& drawing) : indexed_(Indexed(drawing)) {}

QImage WindowIcon::Indexed(const QImage& drawing) {
  // Qt keeps every colour exactly when a picture has at most 256 of them,
  // but past that it dithers to a fixed cube of 216 colours, far too coarse
  // for the icon's dark shades. The antialiased drawing has more, so its
  // channels are made coarser, a bit at a time, until its colours fit.
  for (QImage::Format depth : {QImage::Format_RGB888, QImage::Format_RGB666,
                               QImage::Format_RGB555, QImage::Format_RGB444}) {
    const QImage reduced =
        drawing.convertToFormat(depth).convertToFormat(QImage::Format_RGB32);
    if (ColourCount(reduced) <= kPaletteSize) {
      return reduced.convertToFormat(QImage::Format_Indexed8);
    }
  }
  return drawing.convertToFormat(QImage::Format_Indexed8);
}

QByteArray WindowIcon::Image() const {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  // BITMAPINFOHEADER; the height counts the mask's rows too.
  out << kInfoHeaderSize << qint32(kSize) << qint32(2 * kSize);
  out << quint16(1) << quint16(8);                // planes, bits a pixel
  out << quint32(0) << kPixelBytes + kMaskBytes;  // BI_RGB, image size
  out << qint32(0) << qint32(0);                  // no resolution
  out << quint32(kPaletteSize) << quint32(0);     // colours used, all important
  // Entries Qt did not need stay black.
  const QList<QRgb> table = indexed_.colorTable();
  for (int i = 0; i < kPaletteSize; ++i) {
    const QRgb colour = i < table.size() ? table[i] : 0;
    out << quint8(qBlue(colour)) << quint8(qGreen(colour))
        << quint8(qRed(colour)) << quint8(0);
  }
  // Bottom row first; rows of 32 bytes need no padding.
  for (int y = kSize - 1; y >= 0; --y) {
    out.writeRawData(reinterpret_cast<const char*>(indexed_.constScanLine(y)),
                     kSize);
  }
  bytes.append(kMaskBytes, '\0');
  return bytes;
}

QByteArray WindowIcon::Ico() const {
  const QByteArray image = Image();
  constexpr quint32 kDirectorySize = 6 + 16;
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out << quint16(0) << quint16(1) << quint16(1);  // an icon of one image
  // Its entry: a colour count of 255, as the executable's icon group gives.
  out << quint8(kSize) << quint8(kSize) << quint8(255) << quint8(0);
  out << quint16(1) << quint16(8);                 // planes, bits a pixel
  out << quint32(image.size()) << kDirectorySize;  // where the image lies
  return bytes + image;
}

}  // namespace brevalon::art
