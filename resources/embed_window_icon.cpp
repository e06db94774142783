// Writes the C++ source that holds the window icon's renders as raw pixels
// (see window_icon_pixels.h), reading them from the icon's image files as
// Qt reads them.
//
// Usage: brevalon_embed_window_icon OUTPUT.cpp IMAGE...
// The images are square, one render each, smallest first.

#include <QFile>
#include <QImage>
#include <QString>
#include <QTextStream>
#include <cstdio>

namespace {

// Returns false so that callers can return its result directly after printing the reason.
bool Fail(const char* what, const char* path) {
  std::fprintf(stderr, "brevalon_embed_window_icon: %s %s\n", what, path);
  return false;
}

void WritePixels(QTextStream& out, int index, const QImage& image) {
  out << "constexpr std::uint32_t kRender" << index << "[] = {";
  for (int y = 0; y < image.height(); ++y) {
    // The image was converted to ARGB32, so each scan line holds width QRgb values.
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Six values go on each line, and each is padded to eight hex digits, so 0xff00 is written
      // as 0x0000ff00u.
      out << ((x % 6 == 0) ? "\n    " : " ") << "0x"
          << QString::number(row[x], 16).rightJustified(8, u'0') << "u,";
    }
  }
  out << "};\n";
}

bool Write(const char* output, int count, char* images[]) {
  QString text;
  QTextStream out(&text);
  out << "// Made from the window icon's image files when the program is "
         "built.\n"
         "#include \"resources/window_icon_pixels.h\"\n\n"
         "#include <array>\n\n"
         "namespace brevalon {\nnamespace {\n\n";
  QString renders;
  for (int i = 0; i < count; ++i) {
    // An unreadable file gives a null image, which the next line reports.
    const QImage image = QImage(QString::fromLocal8Bit(images[i]))
                             .convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return Fail("cannot read", images[i]);
    if (image.width() != image.height()) return Fail("not square:", images[i]);
    WritePixels(out, i, image);
    // Each entry pairs the render's side length with its pixel array, in the order the images were
    // given.
    renders += QStringLiteral("    WindowIconRender{%1, kRender%2},\n")
                   .arg(image.width())
                   .arg(i);
  }
  out << "\nconstexpr std::array kRenders{\n"
      << renders << "};\n\n}  // namespace\n\n"
      << "std::span<const WindowIconRender> WindowIconRenders() {\n"
         "  return kRenders;\n}\n\n}  // namespace brevalon\n";
  // Flushed so that text holds everything written before it is encoded.
  out.flush();
  QFile file(QString::fromLocal8Bit(output));
  const QByteArray bytes = text.toUtf8();
  // A short write counts as failure, just like an open that fails.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(bytes) != bytes.size()) {
    return Fail("cannot write", output);
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Needs the output path and at least one image. Usage errors exit with 2; failed reading or
  // writing exits with 1.
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: brevalon_embed_window_icon OUTPUT.cpp IMAGE...\n");
    return 2;
  }
  return Write(argv[1], argc - 2, argv + 2) ? 0 : 1;
}
