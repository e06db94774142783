#include "resources/generator/palette_quantizer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace brevalon::art {
namespace {

using Box = std::vector<Rgb8>;

std::uint8_t Channel(const Rgb8& c, int channel) {
  return channel == 0 ? c.r : channel == 1 ? c.g : c.b;
}

// The widest channel of a box and its spread.
std::pair<int, int> Spread(const Box& box) {
  int best_channel = 0;
  int best_spread = -1;
  for (int channel = 0; channel < 3; ++channel) {
    const auto [lo, hi] =
        std::minmax_element(box.begin(), box.end(), [&](auto& a, auto& b) {
          return Channel(a, channel) < Channel(b, channel);
        });
    const int spread = Channel(*hi, channel) - Channel(*lo, channel);
    if (spread > best_spread) {
      best_spread = spread;
      best_channel = channel;
    }
  }
  return {best_channel, best_spread};
}

Rgb8 Mean(const Box& box) {
  double r = 0.0, g = 0.0, b = 0.0;
  for (const Rgb8& c : box) {
    r += c.r;
    g += c.g;
    b += c.b;
  }
  const double n = static_cast<double>(box.size());
  return {static_cast<std::uint8_t>(std::lround(r / n)),
          static_cast<std::uint8_t>(std::lround(g / n)),
          static_cast<std::uint8_t>(std::lround(b / n))};
}

// Splits boxes until there are 256 or every box holds a single colour.
std::vector<Box> MedianCut(Box all) {
  std::vector<Box> boxes{std::move(all)};
  while (boxes.size() < 256) {
    std::size_t widest = 0;
    int widest_spread = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const int spread = Spread(boxes[i]).second;
      if (spread > widest_spread) {
        widest_spread = spread;
        widest = i;
      }
    }
    if (widest_spread == 0) break;
    Box& box = boxes[widest];
    const int channel = Spread(box).first;
    // A total order (the widest channel first, then R, G, B) makes the split
    // the same whatever sort algorithm runs.
    std::sort(box.begin(), box.end(), [&](const Rgb8& a, const Rgb8& b) {
      return std::tuple(Channel(a, channel), a.r, a.g, a.b) <
             std::tuple(Channel(b, channel), b.r, b.g, b.b);
    });
    // Split at the median, moved so that one colour never straddles both.
    std::size_t cut = box.size() / 2;
    while (cut < box.size() &&
           Channel(box[cut], channel) == Channel(box[cut - 1], channel)) {
      ++cut;
    }
    if (cut == box.size()) {
      cut = box.size() / 2;
      while (Channel(box[cut], channel) == Channel(box[cut - 1], channel)) {
        --cut;
      }
    }
    Box upper(box.begin() + static_cast<std::ptrdiff_t>(cut), box.end());
    box.resize(cut);
    boxes.push_back(std::move(upper));
  }
  return boxes;
}

int DistanceSquared(const Rgb8& a, const Rgb8& b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

}  // namespace

IndexedImage PaletteQuantizer::Quantize(const std::vector<std::uint8_t>& rgb) {
  Box pixels;
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
    pixels.push_back({rgb[i], rgb[i + 1], rgb[i + 2]});
  }
  std::vector<Rgb8> colors;
  for (const Box& box : MedianCut(pixels)) colors.push_back(Mean(box));
  // Darkest first, so the palette reads as a ramp; unused entries stay black.
  std::sort(colors.begin(), colors.end(), [](const Rgb8& a, const Rgb8& b) {
    return std::tuple(299 * a.r + 587 * a.g + 114 * a.b, a.r, a.g, a.b) <
           std::tuple(299 * b.r + 587 * b.g + 114 * b.b, b.r, b.g, b.b);
  });

  IndexedImage image;
  std::copy(colors.begin(), colors.end(), image.palette.begin());
  for (const Rgb8& pixel : pixels) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < colors.size(); ++i) {
      if (DistanceSquared(pixel, colors[i]) <
          DistanceSquared(pixel, colors[best])) {
        best = i;
      }
    }
    image.indices.push_back(static_cast<std::uint8_t>(best));
  }
  return image;
}

}  // namespace brevalon::art
