// The skin files where POSIX alone can try them: symbolic links, FIFOs and
// permission bits.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "skins/skin_files.h"
#include "support/file_names.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

using test_support::Read_File;
using test_support::Scratch_Dir;
using test_support::Write_File;

namespace {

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

} // namespace
