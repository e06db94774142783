#ifndef BREVALON_RESOURCES_GENERATOR_PALETTE_QUANTIZER_H_
#define BREVALON_RESOURCES_GENERATOR_PALETTE_QUANTIZER_H_

#include <array>
#include <cstdint>
#include <vector>

namespace brevalon::art {

struct Rgb8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
};

// A picture of palette indices.
struct IndexedImage {
  std::array<Rgb8, 256> palette{};
  std::vector<std::uint8_t> indices;  // rows from the top
};

// Reduces an RGB picture to at most 256 colours by median cut: the colour
// box with the widest spread is split at its median until there are 256
// boxes, each box's mean becomes a palette entry and every pixel takes the
// nearest entry. Ties are broken by fixed rules, so the result never depends
// on the sort the standard library happens to use.
class PaletteQuantizer {
 public:
  static IndexedImage Quantize(const std::vector<std::uint8_t>& rgb);
};

}  // namespace brevalon::art

#endif  // BREVALON_RESOURCES_GENERATOR_PALETTE_QUANTIZER_H_
