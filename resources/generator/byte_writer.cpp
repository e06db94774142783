/*
 * Appends integers and raw bytes to one growing vector in a chosen byte order; every multi-byte
 * writer goes through U8, so bytes() holds values in call order.
 */
#include "resources/generator/byte_writer.h"

namespace brevalon::art {

void ByteWriter::U16Le(std::uint16_t value) {
  U8(static_cast<std::uint8_t>(value));
  U8(static_cast<std::uint8_t>(value >> 8));
}

// Built from two little-endian halves: U32Le(0x12345678) writes 78 56 34 12.
void ByteWriter::U32Le(std::uint32_t value) {
  U16Le(static_cast<std::uint16_t>(value));
  U16Le(static_cast<std::uint16_t>(value >> 16));
}

void ByteWriter::U32Be(std::uint32_t value) {
  // Most significant byte first: 0x12345678 gives 12 34 56 78.
  for (int shift = 24; shift >= 0; shift -= 8) {
    U8(static_cast<std::uint8_t>(value >> shift));
  }
}

void ByteWriter::Bytes(std::span<const std::uint8_t> data) {
  bytes_.insert(bytes_.end(), data.begin(), data.end());
}

void ByteWriter::Zeros(std::size_t count) { bytes_.resize(size() + count, 0); }

}  // namespace brevalon::art
