// The pickers and the preview where only POSIX systems put them: a skins
// directory its user may not list, a skin's pictures under two spellings
// (which only a file system that tells capitals apart holds), and a top
// picture that is a FIFO, a device or a dangling symbolic link.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <QFile>
#include <gtest/gtest.h>

#include "pickers_preview_fixture.h"

namespace {

using namespace pickers_preview_suites;

TEST_F(Pickers, UnlistableSkinsDirectoryWithoutPermissionEmptiesBothLists)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root lists any directory";
    Load({"A", "B"});
    const Scratch_Dir other;
    Make_Skin(Path_Of(other), "Hidden", 5);
    ASSERT_EQ(::chmod(other.Path().c_str(), 0), 0);
    const QString skins_directory = Path_Of(other);
    window->Session().Set_Directory(Std(skins_directory));
    window->Session().Reload_Catalogue();
    ::chmod(other.Path().c_str(), 0700);

    EXPECT_EQ(Items(window->Form().Top_List), QStringList());
    EXPECT_EQ(Items(window->Form().Bottom_List), QStringList());
    EXPECT_EQ(window->Form().Top_Name_Label->text(), QString());
    EXPECT_EQ(window->Session().Directory(), Std(skins_directory));
    EXPECT_EQ(Shown_Colour(window->Form().Top_Preview), Top_Colour(0)); // kept: no 1.bmp there
}

INSTANTIATE_TEST_SUITE_P(Spellings, SuffixCase,
                         ::testing::Values(Suffix_Case{"ExactSuffixPreferred", "Both", "1.bmp", "2.bmp", "1.BMP"}),
                         [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    SpecialFiles, BadPicture,
    ::testing::Values(
        Bad_Picture{"Fifo",
                    [](const QString &path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
        Bad_Picture{"Device", [](const QString &path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); }},
        Bad_Picture{"DanglingLink", [](const QString &path) { ASSERT_TRUE(QFile::link(path + ".gone", path)); }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
