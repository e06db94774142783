#ifndef BREVALON_UI_CONTRAST_H_
#define BREVALON_UI_CONTRAST_H_

#include <QColor>

namespace brevalon {

// Text of ordinary size needs at least this contrast against what lies
// behind it to stay legible for readers with low vision.
inline constexpr double kLegibleTextContrast = 4.5;

// One sRGB channel, 0 to 1, as linear light.
double LinearLight(double channel);

// The contrast between two colours from their relative luminance, as the web
// content accessibility guidelines define it: 1 for equal luminance, 21 for
// black against white. The order of the colours does not matter.
double ContrastRatio(const QColor& first, const QColor& second);

}  // namespace brevalon

#endif  // BREVALON_UI_CONTRAST_H_
