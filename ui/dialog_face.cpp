#include "ui/dialog_face.h"

#include <QFontDatabase>

#include "ui/twips.h"

namespace brevalon {

QStringList DialogFamilies() {
  return {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial",
          "DejaVu Sans"};
}

// Given the whole list, Qt asks fontconfig for the fallbacks of each missing
// face before it comes to an installed one, which would hold back the
// greeting's first paint; the face it then picks is this one.
QStringList InstalledDialogFamilies() {
  const QStringList installed = QFontDatabase::families();
  const QStringList preferred = DialogFamilies();
  for (const QString& family : preferred) {
    if (installed.contains(family, Qt::CaseInsensitive)) return {family};
  }
  return preferred;
}

QFont DialogFace(QFont font, double points) {
  font.setFamilies(InstalledDialogFamilies());
  font.setStyleHint(QFont::SansSerif);
  // A pixel size, so that the texts keep fitting their labels at any font dpi.
  font.setPixelSize(PointsToPixels(points));
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

}  // namespace brevalon
