// The resources of the installer and of the uninstaller it writes, as
// wrestool extracted them into a folder each
// (windows_installer_resources.cmake): both carry the program's icon and
// the version block of the program's identity, so that Windows shows them
// as Brevalon's and not as the installer tool's.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "tests/packaging/binary_reader.h"
#include "tests/packaging/icon_entry.h"
#include "tests/packaging/res_file.h"
#include "tests/packaging/version_node.h"

namespace brevalon::packaging {
namespace {

constexpr std::uint16_t kRtIcon = 3;
constexpr std::uint16_t kRtGroupIcon = 14;
constexpr std::uint16_t kRtVersion = 16;

class InstallerResourcesTest : public testing::TestWithParam<const char*> {
 protected:
  InstallerResourcesTest()
      : res_(ResFile::ReadFolder(
            std::filesystem::path(BREVALON_INSTALLER_RESOURCES) / GetParam())) {
  }

  ResFile res_;
};

// The one icon group, whose one entry is the program's 32 x 32 image,
// byte for byte: Explorer and the taskbar show the installer with the
// program's icon.
TEST_P(InstallerResourcesTest, IconIsTheProgramsIcon) {
  const auto groups = res_.OfType(kRtGroupIcon);
  ASSERT_EQ(groups.size(), 1u) << "one icon group";
  const BinaryReader group(groups.front()->data);
  ASSERT_EQ(group.size(), 6u + 14u) << "directory and one entry";
  EXPECT_EQ(IconEntry::Read(group, 6), kWindowIconEntry);
  const auto ico = BinaryReader::FromFile(
      std::filesystem::path(BREVALON_RESOURCES_DIR) / "brevalon.ico");
  EXPECT_EQ(res_.Get(kRtIcon, group.U16(18)).data,
            ico.Slice(ico.U32(18), ico.U32(14)))
      << "the image the .ico file's directory points at";
  EXPECT_EQ(res_.OfType(kRtIcon).size(), 1u) << "no other icon image";
}

TEST_P(InstallerResourcesTest, VersionBlockIsTheProgramsIdentity) {
  const VersionNode version =
      VersionNode::Parse(BinaryReader(res_.Get(kRtVersion, 1).data));
  ASSERT_EQ(version.value().size(), 52u) << "VS_FIXEDFILEINFO";
  const BinaryReader fixed(version.value());
  EXPECT_EQ(fixed.U32(0), 0xFEEF04BDu) << "signature";
  EXPECT_EQ(fixed.U32(8), 0x00010001u) << "file version, high: 1.1";
  EXPECT_EQ(fixed.U32(12), 0x00000001u) << "file version, low: 0.1";
  EXPECT_EQ(fixed.U32(16), 0x00010001u) << "product version, high: 1.1";
  EXPECT_EQ(fixed.U32(20), 0x00000001u) << "product version, low: 0.1";

  const VersionNode& strings = version.Child("StringFileInfo");
  ASSERT_EQ(strings.children().size(), 1u) << "one string table";
  std::map<std::string, std::string> entries;
  for (const VersionNode& entry : strings.children().front().children()) {
    entries[entry.key()] = entry.Text();
  }
  const std::map<std::string, std::string> expected = {
      {"ProductName", "Brevalon"},
      {"CompanyName", "Velmor"},
      {"FileDescription", "Brevalon Setup"},
      {"Comments", "Estimate the cutting speed of a CO2 laser"},
      {"FileVersion", "1.01.0001"},
      {"ProductVersion", "1.01.0001"},
      {"LegalCopyright", "Copyright (c) 2026 The Brevalon developers"},
  };
  EXPECT_EQ(entries, expected);
}

INSTANTIATE_TEST_SUITE_P(SetupAndUninstaller, InstallerResourcesTest,
                         testing::Values("setup", "uninstall"));

}  // namespace
}  // namespace brevalon::packaging
