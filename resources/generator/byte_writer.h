#ifndef BREVALON_RESOURCES_GENERATOR_BYTE_WRITER_H_
#define BREVALON_RESOURCES_GENERATOR_BYTE_WRITER_H_

#include <cstdint>
#include <span>
#include <vector>

namespace brevalon::art {

// Builds a file's bytes. BMP and ICO fields are little-endian, PNG fields
// big-endian.
class ByteWriter {
 public:
  void U8(std::uint8_t value) { bytes_.push_back(value); }
  void U16Le(std::uint16_t value);
  void U32Le(std::uint32_t value);
  void U32Be(std::uint32_t value);
  void Bytes(std::span<const std::uint8_t> data);
  void Zeros(std::size_t count);

  std::size_t size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace brevalon::art

#endif  // BREVALON_RESOURCES_GENERATOR_BYTE_WRITER_H_
