/*
 * Builds a minimal PNG without compression: Encode prefixes each RGBA row with filter byte 0,
 * StoredZlib wraps the rows in a zlib stream of stored deflate blocks ending in an Adler-32, and
 * Chunk frames the header, that stream and an empty end marker with their lengths and CRC-32s
 * after the PNG signature. The file is therefore slightly larger than the raw pixels.
 */
#include "resources/generator/png_encoder.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "resources/generator/byte_writer.h"

namespace brevalon::art {
namespace {

// A stored block's length field is 16 bits wide.
constexpr std::size_t kMaxStoredBlock = 65535;

void Chunk(ByteWriter& out, std::string_view type,
           const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> checked(type.begin(), type.end());
  checked.insert(checked.end(), data.begin(), data.end());
  // The length counts only the data; the CRC covers the type and the data.
  out.U32Be(static_cast<std::uint32_t>(data.size()));
  out.Bytes(checked);
  out.U32Be(PngEncoder::Crc32(checked));
}

}  // namespace

std::uint32_t PngEncoder::Crc32(std::span<const std::uint8_t> data) {
  // The table is built once, on the first call, and shared by every later call.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // PNG's CRC-32 starts from all ones and inverts the result.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::uint8_t byte : data) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::uint32_t PngEncoder::Adler32(std::span<const std::uint8_t> data) {
  constexpr std::uint32_t kModulus = 65521;
  // Adler-32 of empty data is 1, since a starts at 1 and b at 0.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : data) {
    a = (a + byte) % kModulus;
    b = (b + a) % kModulus;
  }
  return (b << 16) | a;
}

std::vector<std::uint8_t> PngEncoder::StoredZlib(
    const std::vector<std::uint8_t>& data) {
  ByteWriter out;
  out.U8(0x78);  // deflate, 32 KiB window
  out.U8(0x01);  // no dictionary, fastest; 0x7801 is a multiple of 31
  std::size_t offset = 0;
  // A do-while so empty input still writes one final zero-length block.
  do {
    const std::size_t length = std::min(kMaxStoredBlock, data.size() - offset);
    const bool last = offset + length == data.size();
    out.U8(last ? 1 : 0);  // BFINAL, BTYPE 00: stored
    out.U16Le(static_cast<std::uint16_t>(length));
    // The ones' complement of the length, which a reader checks against it.
    out.U16Le(static_cast<std::uint16_t>(~length));
    out.Bytes(std::span(data).subspan(offset, length));
    offset += length;
  } while (offset < data.size());
  // The checksum covers the uncompressed data and is stored big-endian.
  out.U32Be(Adler32(data));
  return out.bytes();
}

// Requires rgba to hold at least width*height*4 bytes, rows from the top; a width of 2 gives an
// 8-byte stride and 9-byte rows with the filter byte.
std::vector<std::uint8_t> PngEncoder::Encode(
    const std::vector<std::uint8_t>& rgba, int width, int height) {
  // Each row is preceded by its filter type: 0, none.
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> rows;
  for (int y = 0; y < height; ++y) {
    rows.push_back(0);
    const auto begin = rgba.begin() + static_cast<std::ptrdiff_t>(y * stride);
    rows.insert(rows.end(), begin, begin + static_cast<std::ptrdiff_t>(stride));
  }

  ByteWriter header;
  header.U32Be(static_cast<std::uint32_t>(width));
  header.U32Be(static_cast<std::uint32_t>(height));
  header.U8(8);  // bits per channel
  header.U8(6);  // RGBA
  header.U8(0);  // deflate
  header.U8(0);  // adaptive filtering
  header.U8(0);  // not interlaced

  ByteWriter out;
  out.Bytes(
      std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
  Chunk(out, "IHDR", header.bytes());
  Chunk(out, "IDAT", StoredZlib(rows));
  Chunk(out, "IEND", {});
  return out.bytes();
}

}  // namespace brevalon::art
