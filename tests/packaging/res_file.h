#ifndef BREVALON_TESTS_PACKAGING_RES_FILE_H_
#define BREVALON_TESTS_PACKAGING_RES_FILE_H_

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/packaging/binary_reader.h"

namespace brevalon::packaging {

// The resources of a compiled resource file (.res), as resource compilers
// write it and linkers read it.
class ResFile {
 public:
  // A resource type or name: a number, or else a text.
  struct Id {
    std::optional<std::uint16_t> number;
    std::string text;
    bool operator==(const Id&) const = default;
  };

  struct Resource {
    Id type;
    Id name;
    std::uint16_t language = 0;
    std::vector<std::uint8_t> data;
  };

  ResFile() = default;
  // Resources read some other way, e.g. out of an executable.
  explicit ResFile(std::vector<Resource> resources)
      : resources_(std::move(resources)) {}

  // Throws if the file is malformed.
  static ResFile Parse(const BinaryReader& file);

  // Resources extracted from an executable into a folder, one file each,
  // named TYPE_NAME_LANGUAGE.bin (windows_executable_resources.cmake).
  // Throws on a file named otherwise.
  static ResFile ReadFolder(const std::filesystem::path& folder);

  const std::vector<Resource>& resources() const { return resources_; }

  // The resource with numeric type and name, or nullptr.
  const Resource* Find(std::uint16_t type, std::uint16_t name) const;
  // The resource with numeric type and name; throws where there is none.
  const Resource& Get(std::uint16_t type, std::uint16_t name) const;

  // The resources of the numeric type, in the order they were read.
  std::vector<const Resource*> OfType(std::uint16_t type) const;

 private:
  static Id ReadId(const BinaryReader& file, std::size_t* offset);

  std::vector<Resource> resources_;
};

}  // namespace brevalon::packaging

#endif  // BREVALON_TESTS_PACKAGING_RES_FILE_H_
