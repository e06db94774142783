#ifndef BREVALON_RESOURCES_GENERATOR_PNG_ENCODER_H_
#define BREVALON_RESOURCES_GENERATOR_PNG_ENCODER_H_

#include <cstdint>
#include <span>
#include <vector>

namespace brevalon::art {

// Writes 8-bit RGBA PNG files with the standard library alone: the zlib
// stream uses stored (uncompressed) deflate blocks, which every PNG reader
// accepts, at the price of a file about as large as the pixels.
class PngEncoder {
 public:
  static std::vector<std::uint8_t> Encode(const std::vector<std::uint8_t>& rgba,
                                          int width, int height);

  static std::uint32_t Crc32(std::span<const std::uint8_t> data);
  static std::uint32_t Adler32(std::span<const std::uint8_t> data);

 private:
  static std::vector<std::uint8_t> StoredZlib(
      const std::vector<std::uint8_t>& data);
};

}  // namespace brevalon::art

#endif  // BREVALON_RESOURCES_GENERATOR_PNG_ENCODER_H_
