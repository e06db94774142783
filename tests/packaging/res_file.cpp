/*
 * Loads the resources of a compiled .res byte stream, or of a folder holding one extracted file
 * per resource, into a list of Resource records, and looks them up by numeric type and name. Parse
 * walks the stream one entry at a time: data size, header size, type and name IDs, language, then
 * the data, with each entry starting on a four-byte boundary. Find, Get and OfType scan resources_
 * in the order the entries were read.
 */
#include "tests/packaging/res_file.h"

#include <sstream>
#include <stdexcept>

namespace brevalon::packaging {
namespace {

// Rounds up to the next multiple of four: 13 becomes 16, and 16 stays 16.
std::size_t AlignTo4(std::size_t offset) {
  return (offset + 3) & ~std::size_t{3};
}

}  // namespace

ResFile::Id ResFile::ReadId(const BinaryReader& file, std::size_t* offset) {
  // 0xFFFF marks a number; anything else starts a NUL-terminated text.
  if (file.U16(*offset) == 0xFFFF) {
    // A numeric ID takes four bytes, the marker word and then the number.
    const std::uint16_t number = file.U16(*offset + 2);
    *offset += 4;
    return {number, {}};
  }
  Id id;
  // Passes offset as the out-parameter, so the read moves it past the text and the caller carries
  // on from there.
  id.text = file.Utf16z(*offset, offset);
  return id;
}

ResFile ResFile::Parse(const BinaryReader& file) {
  ResFile res;
  std::size_t offset = 0;
  while (offset < file.size()) {
    const std::uint32_t data_size = file.U32(offset);
    const std::uint32_t header_size = file.U32(offset + 4);
    // Thirty-two is the smallest header: 8 bytes of sizes, 4 each for numeric type and name, and
    // 16 bytes of fixed fields. Text IDs only make it longer.
    if (header_size < 32) throw std::runtime_error("resource header too short");
    std::size_t field = offset + 8;
    Resource resource;
    resource.type = ReadId(file, &field);
    resource.name = ReadId(file, &field);
    field = AlignTo4(field);
    // DataVersion (4), MemoryFlags (2), LanguageId (2), Version and
    // Characteristics (4 each).
    resource.language = file.U16(field + 6);
    // The data starts header_size bytes after the entry, not at the field cursor, so padding or
    // extra header bytes are skipped.
    resource.data = file.Slice(offset + header_size, data_size);
    // The file begins with an empty entry that only marks it as 32-bit.
    const bool marker = data_size == 0 && resource.type == Id{0, {}};
    if (!marker) res.resources_.push_back(std::move(resource));
    // For example, an entry at 0 with a 32-byte header and 5 data bytes ends at 37, so the next
    // entry starts at 40.
    offset = AlignTo4(offset + header_size + data_size);
  }
  return res;
}

const ResFile::Resource* ResFile::Find(std::uint16_t type,
                                       std::uint16_t name) const {
  for (const Resource& resource : resources_) {
    // Only numeric IDs can match, because a text ID carries no number. The first match wins, so a
    // later duplicate is never returned.
    if (resource.type == Id{type, {}} && resource.name == Id{name, {}}) {
      return &resource;
    }
  }
  return nullptr;
}

const ResFile::Resource& ResFile::Get(std::uint16_t type,
                                      std::uint16_t name) const {
  const Resource* resource = Find(type, name);
  if (resource == nullptr) {
    throw std::runtime_error("resource " + std::to_string(name) + " of type " +
                             std::to_string(type) + " missing");
  }
  return *resource;
}

ResFile ResFile::ReadFolder(const std::filesystem::path& folder) {
  std::vector<Resource> resources;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::istringstream name(entry.path().stem().string());
    unsigned type = 0, id = 0, language = 0;
    char separator1 = 0, separator2 = 0;
    // The stem must hold three unsigned numbers, each pair split by one character, so "16_1_1033"
    // gives type 16, name 1, language 1033. The separator character itself is not checked.
    if (!(name >> type >> separator1 >> id >> separator2 >> language)) {
      throw std::runtime_error("unexpected file " + entry.path().string());
    }
    resources.push_back({{static_cast<std::uint16_t>(type), {}},
                         {static_cast<std::uint16_t>(id), {}},
                         static_cast<std::uint16_t>(language),
                         BinaryReader::FromFile(entry.path()).bytes()});
  }
  return ResFile(std::move(resources));
}

std::vector<const ResFile::Resource*> ResFile::OfType(
    std::uint16_t type) const {
  std::vector<const Resource*> found;
  for (const Resource& resource : resources_) {
    // Matches the type number only, whatever the name.
    if (resource.type.number == type) found.push_back(&resource);
  }
  return found;
}

}  // namespace brevalon::packaging
