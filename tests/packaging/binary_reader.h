#ifndef BREVALON_TESTS_PACKAGING_BINARY_READER_H_
#define BREVALON_TESTS_PACKAGING_BINARY_READER_H_

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace brevalon::packaging {

// Little-endian fields of a binary file (BMP, ICO, compiled resources).
// Reading past the end throws std::out_of_range, so a truncated file fails
// the check that reads it instead of reading garbage.
class BinaryReader {
 public:
  explicit BinaryReader(std::vector<std::uint8_t> bytes);

  // Throws std::runtime_error if the file cannot be read.
  static BinaryReader FromFile(const std::filesystem::path& path);

  std::size_t size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  std::uint8_t U8(std::size_t offset) const;
  std::uint16_t U16(std::size_t offset) const;
  std::uint32_t U32(std::size_t offset) const;
  std::int32_t I32(std::size_t offset) const;
  std::vector<std::uint8_t> Slice(std::size_t offset, std::size_t length) const;

  // A UTF-16 string ending in a NUL at `offset`; `end` receives the offset
  // just past the NUL. Only ASCII is expected, so it comes back narrowed.
  std::string Utf16z(std::size_t offset, std::size_t* end) const;

 private:
  void Require(std::size_t offset, std::size_t length) const;

  std::vector<std::uint8_t> bytes_;
};

}  // namespace brevalon::packaging

#endif  // BREVALON_TESTS_PACKAGING_BINARY_READER_H_
