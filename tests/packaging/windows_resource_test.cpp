// The Windows executable's resources: the icon image and its group, the
// application manifest, and the version block with its fixed part, string
// table and translation. Read from
// the resource script as the MinGW resource compiler compiles it, or, where
// BREVALON_EXTRACTED_RESOURCES names a folder, from the built executable, as
// wrestool wrote them there (windows_executable_resources.cmake).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/packaging/binary_reader.h"
#include "tests/packaging/icon_entry.h"
#include "tests/packaging/res_file.h"
#include "tests/packaging/version_node.h"

namespace brevalon::packaging {
namespace {

// These are the Win32 resource type numbers RT_ICON, RT_GROUP_ICON, RT_VERSION and RT_MANIFEST.
constexpr std::uint16_t kRtIcon = 3;
constexpr std::uint16_t kRtGroupIcon = 14;
constexpr std::uint16_t kRtVersion = 16;
constexpr std::uint16_t kRtManifest = 24;
constexpr std::uint16_t kLanguageNeutral = 0;
constexpr std::uint16_t kEnglishUnitedStates = 0x0409;
constexpr std::uint16_t kIconImageId = 30001;

// Picks the source at compile time: the folder written from the built executable when its macro is
// set, otherwise the compiled .res file. Both produce the same Resource records, so every test
// runs unchanged against either source.
ResFile ReadResources() {
#ifdef BREVALON_EXTRACTED_RESOURCES
  return ResFile::ReadFolder(BREVALON_EXTRACTED_RESOURCES);
#else
  return ResFile::Parse(BinaryReader::FromFile(BREVALON_RES_FILE));
#endif
}

class WindowsResourcesTest : public testing::Test {
 protected:
  WindowsResourcesTest() : res_(ReadResources()) {}

  VersionNode Version() const {
    // Get throws if version resource 1 is missing, which fails the test that called it.
    return VersionNode::Parse(BinaryReader(res_.Get(kRtVersion, 1).data));
  }

  ResFile res_;
};

TEST_F(WindowsResourcesTest, HoldsTheIconTheVersionBlockAndTheManifest) {
  using Key = std::tuple<std::uint16_t, std::uint16_t, std::uint16_t>;
  std::vector<Key> found;
  for (const auto& resource : res_.resources()) {
    // A text type or name could not fill the tuple, so the test stops here instead of
    // dereferencing an empty optional.
    ASSERT_TRUE(resource.type.number && resource.name.number)
        << "every resource has a numeric type and name";
    found.emplace_back(*resource.type.number, *resource.name.number,
                       resource.language);
  }
  // Sorting makes the check independent of file or directory order. The expected list is already
  // in ascending order: types 3, 14, 16, 24.
  std::sort(found.begin(), found.end());
  const std::vector<Key> expected = {
      {kRtIcon, kIconImageId, kLanguageNeutral},
      {kRtGroupIcon, 1, kLanguageNeutral},
      {kRtVersion, 1, kEnglishUnitedStates},
      {kRtManifest, 1, kLanguageNeutral},
  };
  EXPECT_EQ(found, expected) << "(type, name, language) of each resource";
}

TEST_F(WindowsResourcesTest, IconImageIsTheWindowIconsImage) {
  const auto ico = BinaryReader::FromFile(
      std::filesystem::path(BREVALON_RESOURCES_DIR) / "brevalon.ico");
  // In an .ico file the 6-byte header is followed by 16-byte directory entries. Byte 14 holds the
  // first image's size (6 + 8) and byte 18 its offset (6 + 12), so only the first image is
  // compared.
  EXPECT_EQ(res_.Get(kRtIcon, kIconImageId).data,
            ico.Slice(ico.U32(18), ico.U32(14)))
      << "the image the .ico file's directory points at";
}

TEST_F(WindowsResourcesTest, IconGroupHasOneEntryForImage30001) {
  // A group directory is a 6-byte header followed by 14-byte entries. The last two bytes of an
  // entry, at 6 + 12 = 18 for the first one, hold the ID of its icon image.
  const BinaryReader group(res_.Get(kRtGroupIcon, 1).data);
  ASSERT_EQ(group.size(), 6u + 14u) << "directory and one entry";
  EXPECT_EQ(group.U16(0), 0) << "reserved";
  EXPECT_EQ(group.U16(2), 1) << "type: icon";
  EXPECT_EQ(group.U16(4), 1) << "entry count";
  EXPECT_EQ(IconEntry::Read(group, 6), kWindowIconEntry);
  EXPECT_EQ(group.U16(18), kIconImageId) << "the image's identifier";
}

// What Windows reads from the manifest, each element with its value: the
// program is written for Windows 10 and 11, runs with the rights of the
// user who starts it, and is per-monitor DPI aware (version 2) as Qt makes
// it at start-up, so that the manifest and Qt never disagree.
TEST_F(WindowsResourcesTest, ManifestDeclaresWindows10UserRightsAndQtsDpi) {
  const auto& data = res_.Get(kRtManifest, 1).data;
  // The bytes are copied without decoding. rfind with position 0 can only match at the start, so
  // it acts as a prefix test.
  const std::string manifest(data.begin(), data.end());
  EXPECT_EQ(manifest.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u)
      << "an XML declaration of UTF-8 first, without byte order mark";
  // Each fragment must occur verbatim, so attribute order, quoting and spacing all matter.
  const char* const kDeclarations[] = {
      "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" "
      "manifestVersion=\"1.0\">",
      "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",
      "<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>",
      "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/"
      "WindowsSettings\">true/pm</dpiAware>",
      "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/"
      "WindowsSettings\">PerMonitorV2</dpiAwareness>",
  };
  for (const char* declaration : kDeclarations) {
    EXPECT_NE(manifest.find(declaration), std::string::npos) << declaration;
  }
  std::size_t supported = 0;
  // Each search restarts one character past the last hit, so the loop counts every occurrence; two
  // elements would give 2.
  for (auto at = manifest.find("<supportedOS "); at != std::string::npos;
       at = manifest.find("<supportedOS ", at + 1)) {
    ++supported;
  }
  EXPECT_EQ(supported, 1u) << "Windows 10 and 11 only, which Qt 6 needs";
}

TEST_F(WindowsResourcesTest, FixedVersionIs1_1_0_1ForAWindowsApplication) {
  const VersionNode version = Version();
  EXPECT_EQ(version.key(), "VS_VERSION_INFO");
  // VS_FIXEDFILEINFO has thirteen 32-bit fields, which makes 52 bytes.
  ASSERT_EQ(version.value().size(), 52u) << "VS_FIXEDFILEINFO";
  const BinaryReader fixed(version.value());
  const std::pair<const char*, std::uint32_t> kFields[] = {
      {"signature", 0xFEEF04BD},
      {"structure version", 0x00010000},
      {"file version, high: 1.1", 0x00010001},
      {"file version, low: 0.1", 0x00000001},
      {"product version, high: 1.1", 0x00010001},
      {"product version, low: 0.1", 0x00000001},
      {"file flags mask", 0},
      {"file flags", 0},
      {"operating system: VOS__WINDOWS32", 4},
      {"file type: VFT_APP", 1},
      {"file subtype", 0},
      {"file date, high", 0},
      {"file date, low", 0},
  };
  // Field i is read at byte 4 * i; the thirteen entries end exactly at byte 52.
  for (std::size_t i = 0; i < std::size(kFields); ++i) {
    EXPECT_EQ(fixed.U32(4 * i), kFields[i].second) << kFields[i].first;
  }
}

TEST_F(WindowsResourcesTest, StringTableHoldsTheSevenEntriesInOrder) {
  const VersionNode version = Version();
  const VersionNode& strings = version.Child("StringFileInfo");
  EXPECT_EQ(strings.children().size(), 1u) << "one string table";
  // The table key is the language (0409) and the code page (04B0) in hex, the same pair the
  // Translation value holds.
  const VersionNode& table = strings.Child("040904B0");
  std::vector<std::pair<std::string, std::string>> entries;
  for (const VersionNode& entry : table.children()) {
    // The value is only decoded as text by Text(), so each entry is expected to be flagged as
    // text.
    EXPECT_TRUE(entry.is_text()) << entry.key();
    entries.emplace_back(entry.key(), entry.Text());
  }
  // ASSERT rather than EXPECT, because entries[0] and begin() + 1 below need at least one entry.
  ASSERT_EQ(entries.size(), 7u);
  // The release note is free text: one line, not empty.
  EXPECT_EQ(entries[0].first, "Comments");
  EXPECT_FALSE(entries[0].second.empty());
  EXPECT_EQ(entries[0].second.find_first_of("\r\n"), std::string::npos);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"CompanyName", "Velmor"},
      {"ProductName", "Brevalon"},
      {"FileVersion", "1.01.0001"},
      {"ProductVersion", "1.01.0001"},
      {"InternalName", "Brevalon 1 1 0"},
      {"OriginalFilename", "Brevalon 1 1 0.exe"},
  };
  // The six entries after Comments must match exactly and in order; Comments is checked only for
  // its shape.
  EXPECT_EQ(std::vector(entries.begin() + 1, entries.end()), expected);
}

TEST_F(WindowsResourcesTest, TranslationIsUsEnglishInUnicode) {
  const VersionNode version = Version();
  EXPECT_EQ(version.children().size(), 2u)
      << "StringFileInfo and VarFileInfo only";
  const VersionNode& translation =
      version.Child("VarFileInfo").Child("Translation");
  EXPECT_FALSE(translation.is_text());
  // Two little-endian 16-bit words: 0x0409 is stored as 09 04, and 0x04B0 as B0 04.
  const std::vector<std::uint8_t> pair = {0x09, 0x04, 0xB0, 0x04};
  EXPECT_EQ(translation.value(), pair) << "0x0409, 0x04B0";
}

}  // namespace
}  // namespace brevalon::packaging
