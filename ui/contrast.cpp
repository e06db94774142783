#include "ui/contrast.h"

#include <algorithm>

namespace brevalon {
namespace {

// x to the power 2.4 for x in (0, 1]: x squared times the fifth root of x
// squared, found by Newton's method, which comes down on the root from
// above and stops where it can come down no further. The About box measures
// contrast before its first paint, and std::pow would be the program's only
// call into the maths library by then: it would page in about a quarter of
// a megabyte of it, a tenth of all the memory the start adds to Qt's own.
double PowerTwoPointFour(double x) {
  const double square = x * x;
  double root = 1;
  for (;;) {
    const double next = (4 * root + square / (root * root * root * root)) / 5;
    if (next >= root) return square * root;
    root = next;
  }
}

}  // namespace

double LinearLight(double channel) {
  return channel <= 0.04045 ? channel / 12.92
                            : PowerTwoPointFour((channel + 0.055) / 1.055);
}

namespace {

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * LinearLight(rgb.redF()) + 0.7152 * LinearLight(rgb.greenF()) +
         0.0722 * LinearLight(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace brevalon
