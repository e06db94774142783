#ifndef BREVALON_TESTS_PACKAGING_ICON_ENTRY_H_
#define BREVALON_TESTS_PACKAGING_ICON_ENTRY_H_

#include <cstddef>
#include <cstdint>
#include <ostream>

#include "tests/packaging/binary_reader.h"

namespace brevalon::packaging {

// What an icon directory says of one image. An .ico file's entry and an
// executable's icon group entry (RT_GROUP_ICON) agree in these fields and
// their places; the one ends in the image's offset in the file, the other
// in its resource identifier.
struct IconEntry {
  std::uint8_t width = 0;
  std::uint8_t height = 0;
  std::uint8_t colour_count = 0;
  std::uint8_t reserved = 0;
  std::uint16_t planes = 0;
  std::uint16_t bits_per_pixel = 0;
  std::uint32_t image_size = 0;

  // The entry that starts at `offset`.
  static IconEntry Read(const BinaryReader& directory, std::size_t offset) {
    return {directory.U8(offset),      directory.U8(offset + 1),
            directory.U8(offset + 2),  directory.U8(offset + 3),
            directory.U16(offset + 4), directory.U16(offset + 6),
            directory.U32(offset + 8)};
  }

  bool operator==(const IconEntry&) const = default;
};

// The window icon's one image: 32 x 32, 8 bits per pixel (256 colours,
// written as 255 as Windows' resource tools do).
inline constexpr IconEntry kWindowIconEntry{32, 32, 255, 0, 1, 8, 2216};

// How GoogleTest shows an entry that differs.
inline void PrintTo(const IconEntry& entry, std::ostream* out) {
  *out << int{entry.width} << "x" << int{entry.height} << ", "
       << int{entry.colour_count} << " colours, reserved "
       << int{entry.reserved} << ", " << entry.planes << " planes, "
       << entry.bits_per_pixel << " bits per pixel, " << entry.image_size
       << " bytes";
}

}  // namespace brevalon::packaging

#endif  // BREVALON_TESTS_PACKAGING_ICON_ENTRY_H_
