/*
 * Measures a control's text by grabbing its rectangle of the window with the text and again with
 * BlankText on the control, then comparing the two grabs pixel by pixel. Describe and Legibility
 * put the result into words for tests.
 */
#include "tests/ui/support/painted_text.h"

#include <QImage>
#include <QWidget>
#include <algorithm>

#include "tests/ui/support/blank_text.h"
#include "ui/contrast.h"

namespace brevalon::testing {

PaintedText Measure(QWidget* control) {
  QWidget* window = control->window();
  const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
  const QImage with = window->grab(area).toImage();
  QImage without;
  {
    const BlankText blank(control);
    without = window->grab(area).toImage();
  }
  PaintedText text;
  double strongest = 0;
  // The pixel whose colour differs most between the two grabs is taken as solid text, and its
  // colour becomes the text's colour.
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      const double contrast =
          ContrastRatio(with.pixelColor(x, y), without.pixelColor(x, y));
      if (contrast > strongest) {
        strongest = contrast;
        text.colour = with.pixelColor(x, y);
      }
    }
  }
  // If no pixel differs by a ratio above 1, there is no text, and the contrast stays 0.
  if (strongest <= 1) return text;
  text.contrast = strongest;
  // Each pixel that changed is compared against the text colour on its background, and the lowest
  // ratio is kept.
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) == without.pixel(x, y)) continue;
      text.contrast = std::min(
          text.contrast, ContrastRatio(text.colour, without.pixelColor(x, y)));
    }
  }
  return text;
}

QString Describe(const QString& name, const PaintedText& text) {
  return QString("%1: %2 at %3:1")
      .arg(name, text.colour.name())
      .arg(text.contrast, 0, 'f', 2);
}

QString Legibility(QWidget* control) {
  const PaintedText painted = Measure(control);
  return painted.contrast >= kLegibleTextContrast
             ? QString("legible")
             : Describe(control->objectName(), painted);
}

}  // namespace brevalon::testing
