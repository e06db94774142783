/*
 * Parses the tree of blocks in a version resource. Each block holds a 16-bit length, a value
 * length and a type word, then a NUL-terminated UTF-16 key, padding to four bytes, the value, more
 * padding, and child blocks up to the block's length. Parse recurses once for each child. Text
 * decodes a text value to ASCII, and Child looks up a child by its key.
 */
#include "tests/packaging/version_node.h"

#include <stdexcept>

namespace brevalon::packaging {
namespace {

std::size_t AlignTo4(std::size_t offset) {
  return (offset + 3) & ~std::size_t{3};
}

}  // namespace

VersionNode VersionNode::Parse(const BinaryReader& data, std::size_t offset) {
  VersionNode node;
  node.length_ = data.U16(offset);
  const std::uint16_t value_length = data.U16(offset + 2);
  node.is_text_ = data.U16(offset + 4) == 1;
  const std::size_t end = offset + node.length_;
  // Six bytes covers the three header words, and the block must end inside the data.
  if (node.length_ < 6 || end > data.size()) {
    throw std::runtime_error("version block length out of range");
  }
  std::size_t at = 0;
  // The key starts after the three header words; at receives the position just past it.
  node.key_ = data.Utf16z(offset + 6, &at);
  at = AlignTo4(at);
  // A text value's length counts UTF-16 units, a binary one's bytes.
  const std::size_t value_bytes =
      node.is_text_ ? value_length * 2u : value_length;
  if (at + value_bytes > end) {
    throw std::runtime_error("version value passes the end of its block");
  }
  node.value_ = data.Slice(at, value_bytes);
  at = AlignTo4(at + value_bytes);
  // Children fill the rest of the block. Each child advances the cursor by its own length, rounded
  // up to four bytes.
  while (at < end) {
    VersionNode child = Parse(data, at);
    at = AlignTo4(at + child.length_);
    node.children_.push_back(std::move(child));
  }
  return node;
}

std::string VersionNode::Text() const {
  std::string text;
  for (std::size_t i = 0; i + 1 < value_.size(); i += 2) {
    // Each unit is little-endian. Decoding stops at the first NUL, turns any unit above 0x7F into
    // '?', and drops a trailing odd byte.
    const unsigned unit = value_[i] | value_[i + 1] << 8;
    if (unit == 0) break;
    text.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
  }
  return text;
}

const VersionNode& VersionNode::Child(const std::string& key) const {
  for (const VersionNode& child : children_) {
    // Returns the first child whose key matches. If none matches, the exception names both the
    // missing key and this block's key.
    if (child.key_ == key) return child;
  }
  throw std::out_of_range("no version block \"" + key + "\" in \"" + key_ +
                          "\"");
}

}  // namespace brevalon::packaging
