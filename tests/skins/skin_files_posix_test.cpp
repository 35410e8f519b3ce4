// The skin files where POSIX alone can try them: symbolic links, FIFOs,
// permission bits and names that differ in letter case alone.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "skins/skin_files.h"
#include "support/file_names.h"
#include "support/permissions_posix.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

#include "skin_files_fixture.h"

using test_support::Read_File;
using test_support::Scratch_Dir;
using test_support::Write_File;

namespace {

using namespace skin_files_suites;
using skins::Scan_Skins;
using skins::Skin_Path;

TEST(Scan_Skins, CountsLinksToFilesButNotBrokenLinksDirectoriesOrFifos)
{
    Scratch_Dir dir;
    Write_File(dir.Path("Target.data"), "bmp");
    std::filesystem::create_directory(dir.Path("Folder"));
    std::filesystem::create_symlink("Target.data", dir.Path("Linked2.bmp"));
    std::filesystem::create_symlink("Nowhere.data", dir.Path("Broken2.bmp"));
    std::filesystem::create_directory_symlink("Folder", dir.Path("Folder2.bmp"));
    ASSERT_EQ(::mkfifo(dir.Path("Pipe2.bmp").c_str(), 0600), 0);

    EXPECT_EQ(Scan_Skins(dir.Path()), std::vector<std::string>{"Linked"});
}

TEST(Scan_Skins, DirectoryWithoutReadPermissionIsAFailure)
{
    if (test_support::Running_As_Root())
        GTEST_SKIP() << "root reads any directory";
    Scratch_Dir dir;
    const std::string locked = dir.Path("Locked");
    std::filesystem::create_directory(locked);
    Write_File(locked + "/Classic2.bmp", "bmp");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);

    EXPECT_EQ(Scan_Skins(locked), std::nullopt);
}

const Read_Path_Case Read_Path_Cases[] = {
    Read_Path_Case{"exact that is a directory", {"A1.bmp/", "A1.BMP"}, "A", skins::Suffix_Top, "A1.BMP"},
    Read_Path_Case{"variants that are no files", {"A1.BMP/", "A1.Bmp->gone"}, "A", skins::Suffix_Top, "A1.bmp"},
    Read_Path_Case{"link to a file", {"Target", "A1.BMP->Target"}, "A", skins::Suffix_Top, "A1.BMP"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Skin_Path_To_Read_Lookup, testing::ValuesIn(Read_Path_Cases));

const Catalogue_Case Catalogue_Cases[] = {
    Catalogue_Case{"case ties fall back to byte order", {"a2.bmp", "A2.bmp"}, {}, {"A", "a"}},
    Catalogue_Case{"equal names are all kept", {"a2.bmp", "a2.BMP"}, {}, {"a", "a"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Scan_Skins_Catalogue, testing::ValuesIn(Catalogue_Cases));

} // namespace
