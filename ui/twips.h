#ifndef BREVALON_UI_TWIPS_H_
#define BREVALON_UI_TWIPS_H_

#include <QRect>

namespace brevalon {

// The windows are designed in twips and points at 96 dots per inch. This is
// the one place where those units become Qt's device-independent pixels; Qt's
// own high-DPI scaling takes it from there, so no other code scales.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

// A control's box given as left, top, width and height in twips.
constexpr QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
               TwipsToPixels(height));
}

// A font size in points as a pixel size at 96 dots per inch (11.25 pt is
// 15 px), so that captions keep fitting their twip boxes whatever font DPI
// the desktop reports.
constexpr int PointsToPixels(double points) {
  return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

}  // namespace brevalon

#endif  // BREVALON_UI_TWIPS_H_
