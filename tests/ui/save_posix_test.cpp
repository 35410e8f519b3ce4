// The save where only POSIX file systems can take a skin's names: names that
// are not UTF-8, picture names held by a broken link or by a file its owner
// may not read, and a skins directory its mode keeps from being written.
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "save_fixture.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"

namespace {

using namespace save_suites;

INSTANTIATE_TEST_SUITE_P(Causes, BlockedNameTest,
                         ::testing::Values(Blocked_Case{lang::Language::French,
                                                        [](const std::string &picture) {
                                                            fs::create_symlink(picture + ".gone", picture);
                                                        },
                                                        "Lien symbolique bris\xC3\xA9"},
                                           // Unreadable to its owner's wish: the first file opened is the picture.
                                           Blocked_Case{lang::Language::French,
                                                        [](const std::string &picture) {
                                                            std::ofstream(picture, std::ios::binary) << "mine";
                                                            test_support::Fail_Call(test_support::Call::Open, 1,
                                                                                    EACCES);
                                                        },
                                                        "Permission non accord\xC3\xA9"
                                                        "e"}));

// A name that begins with "." names hidden files, which no list shows.
INSTANTIATE_TEST_SUITE_P(
    HiddenNames, RefusedNameTest,
    ::testing::Values(
        Refused_Name_Case{".Gamma", "D\xc3\xa9sol\xc3\xa9 ! Mais un nom de skin ne peut pas commencer par \".\" !"},
        Refused_Name_Case{"  ..  ", "D\xc3\xa9sol\xc3\xa9 ! Mais un nom de skin ne peut pas commencer par \".\" !"},
        Refused_Name_Case{".", "D\xc3\xa9sol\xc3\xa9 ! Mais un nom de skin ne peut pas commencer par \".\" !"}));

// A skin whose file name is not UTF-8 is shown with replacement characters
// and mixed under its own bytes.
TEST_F(SaveTest, ANameThatIsNotUtf8IsShownReplacedAndMixedAsItIs)
{
    const std::string latin1 = "Caf\xE9";
    Write_Skin(fixture.Skins_Directory(),
               Tiny_Skin{latin1, QColor(9, 9, 9), QColor(8, 8, 8), QColor(7, 7, 7), "[cafe]\r\n", "T cafe\r\n"});
    window.Session().Reload_Catalogue();
    Click_Item(window.Form().Top_List, 2);
    EXPECT_EQ(window.Form().Top_Name_Label->text(), QString::fromUtf8("Caf\xEF\xBF\xBD"));
    EXPECT_EQ(window.Form().Top_Preview->Picture().toImage().pixelColor(0, 0), QColor(9, 9, 9));

    window.Form().Name_Field->setText(QStringLiteral("Gamma"));
    fixture.answers = {Answer_Yes};
    Click_Save();

    EXPECT_EQ(fixture.messages.size(), 1u);
    EXPECT_EQ(Read_File(Skins_Path("Gamma1.bmp")), Read_File(Skins_Path(latin1 + "1.bmp")));
    EXPECT_EQ(Read_File(Skins_Path("Gamma.msk")), "T cafe\r\nB1 alpha\r\n");
}

TEST_F(FailingWritesTest, ReadOnlyDirectorySaysNoFileWasWrittenAndDropsTheHourglass)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only directories";
    fs::permissions(fixture.Skins_Directory(), fs::perms::owner_read | fs::perms::owner_exec);
    Expect_The_Save_Writes_Nothing();
    std::error_code ignored;
    fs::permissions(fixture.Skins_Directory(), fs::perms::owner_all, fs::perm_options::add, ignored);
}

} // namespace
