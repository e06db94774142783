/*
 * Holds a file's bytes in memory and reads little-endian integers, byte slices and NUL-ended
 * UTF-16 strings at given offsets. Every read is bounds-checked through Require, so a short file
 * throws std::out_of_range.
 */
#include "tests/packaging/binary_reader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace brevalon::packaging {

BinaryReader::BinaryReader(std::vector<std::uint8_t> bytes)
    : bytes_(std::move(bytes)) {}

BinaryReader BinaryReader::FromFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  return BinaryReader(std::vector<std::uint8_t>(
      std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

// Checking offset first and then comparing length with the room left avoids computing offset +
// length, which could wrap for huge values and pass.
void BinaryReader::Require(std::size_t offset, std::size_t length) const {
  if (offset > bytes_.size() || length > bytes_.size() - offset) {
    throw std::out_of_range("read of " + std::to_string(length) + " bytes at " +
                            std::to_string(offset) + " passes the end (" +
                            std::to_string(bytes_.size()) + " bytes)");
  }
}

std::uint8_t BinaryReader::U8(std::size_t offset) const {
  Require(offset, 1);
  return bytes_[offset];
}

std::uint16_t BinaryReader::U16(std::size_t offset) const {
  Require(offset, 2);
  // Low byte first: bytes 0x34 0x12 give 0x1234.
  return static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
}

std::uint32_t BinaryReader::U32(std::size_t offset) const {
  // Each half is bounds-checked by U16, so a four-byte read at size - 3 throws from the second
  // half.
  return U16(offset) | static_cast<std::uint32_t>(U16(offset + 2)) << 16;
}

std::int32_t BinaryReader::I32(std::size_t offset) const {
  return static_cast<std::int32_t>(U32(offset));
}

std::vector<std::uint8_t> BinaryReader::Slice(std::size_t offset,
                                              std::size_t length) const {
  Require(offset, length);
  const auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(offset);
  return {begin, begin + static_cast<std::ptrdiff_t>(length)};
}

std::string BinaryReader::Utf16z(std::size_t offset, std::size_t* end) const {
  std::string text;
  // A unit at or above 0x80 becomes '?', and a missing NUL makes U16 throw at the end. For
  // example, bytes 41 00 00 00 at offset 10 give "A" and set end to 14.
  for (std::uint16_t unit = U16(offset); unit != 0; unit = U16(offset)) {
    text.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
    offset += 2;
  }
  *end = offset + 2;
  return text;
}

}  // namespace brevalon::packaging
