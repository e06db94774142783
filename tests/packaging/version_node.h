#ifndef BREVALON_TESTS_PACKAGING_VERSION_NODE_H_
#define BREVALON_TESTS_PACKAGING_VERSION_NODE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "tests/packaging/binary_reader.h"

namespace brevalon::packaging {

// One block of a version resource: VS_VERSIONINFO, StringFileInfo, a string
// table, a string, VarFileInfo or Translation. Each has a key, an optional
// value (text or binary) and child blocks, aligned to four bytes.
class VersionNode {
 public:
  // Parses the block at `offset` of a version resource's data.
  static VersionNode Parse(const BinaryReader& data, std::size_t offset = 0);

  const std::string& key() const { return key_; }
  bool is_text() const { return is_text_; }
  const std::vector<std::uint8_t>& value() const { return value_; }
  const std::vector<VersionNode>& children() const { return children_; }

  // A text value without its closing NUL (ASCII expected).
  std::string Text() const;

  // The first child with the key; throws std::out_of_range if none.
  const VersionNode& Child(const std::string& key) const;

 private:
  std::string key_;
  bool is_text_ = false;
  std::vector<std::uint8_t> value_;
  std::vector<VersionNode> children_;
  std::size_t length_ = 0;
};

}  // namespace brevalon::packaging

#endif  // BREVALON_TESTS_PACKAGING_VERSION_NODE_H_
