// Tidying from the window what only Linux has: a skins folder whose file
// system has no trash (Delete says so and offers to delete the skin for
// good, which takes two more answers and leaves nothing to undo), and a
// skin whose name is not UTF-8.
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include <QListView>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "support/list_views.h"
#include "support/qt_printers.h"
#include "support/scratch_mount_posix.h"
#include "support/skin_window.h"
#include "support/test_files.h"
#include "support/trash_home.h"
#include "ui_skinner.h"

namespace {

namespace fs = std::filesystem;
using namespace test_support;

struct No_Trash_Case {
    std::deque<QMessageBox::StandardButton> answers; // to the three questions, in turn
    bool deleted;
};

class NoTrash : public ::testing::TestWithParam<No_Trash_Case>
{
};

TEST_P(NoTrash, DeletesForGoodOnlyAfterTwoMoreYes)
{
    if (const std::string reason = Scratch_Mount::Unavailable_Reason(); !reason.empty())
        GTEST_SKIP() << reason;
    QTemporaryDir data_home;
    const Trash_Home trash_home(data_home.path().toStdString());
    Skin_Window fixture({}, Window_Start::Later);
    const std::string skins = fixture.Skins_Directory();
    Scratch_Mount mount(skins, 1 << 20);
    ASSERT_TRUE(mount.Mounted());
    for (const char *name : {"S0", "S1"})
        Write_Skin(skins, {name, Qt::red, Qt::green, Qt::blue, "[x]\r\n", "T1 x\r\n"});
    // Something under the trash's name at the top of the file system: no
    // trash can be made there.
    Write_File(skins + "/.Trash-" + std::to_string(::getuid()), "in the way");
    fixture.Start();
    fixture.Show();
    if (fixture.Window().Session().Language() != lang::Language::English)
        fixture.Window().Switch_Language();
    QListView *list = fixture.Window().Form().Top_List;
    Select_Row(list, 1);
    list->setFocus();

    fixture.answers = GetParam().answers;
    QTest::keyClick(list, Qt::Key_Delete);
    ASSERT_EQ(fixture.messages.size(), GetParam().answers.size());
    EXPECT_EQ(fixture.unexpected_messages, 0);
    if (fixture.messages.size() > 1)
        EXPECT_EQ(fixture.messages[1].prompt, "The skins folder has no trash. Delete the skin “S1” for good ?");
    if (fixture.messages.size() > 2) {
        EXPECT_EQ(fixture.messages[2].prompt,
                  "The files of “S1” will be gone and cannot be brought back. Delete them ?");
        EXPECT_EQ(fixture.messages[2].style.default_button, QMessageBox::No);
    }
    EXPECT_EQ(fs::exists(skins + "/S1.msk"), !GetParam().deleted);
    EXPECT_EQ(Items(list), (GetParam().deleted ? QStringList{"S0"} : QStringList{"S0", "S1"}));
    EXPECT_EQ(fixture.Window().Session().Undoable(), nullptr);
    EXPECT_TRUE(trash_home.Holds_Nothing());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NoTrash,
    ::testing::Values(No_Trash_Case{{QMessageBox::Yes, QMessageBox::No}, false},
                      No_Trash_Case{{QMessageBox::Yes, QMessageBox::Yes, QMessageBox::No}, false},
                      No_Trash_Case{{QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes}, true}));

// The name shows with a replacement character; given back unchanged it
// renames nothing, and the trash takes the files under their own bytes.
TEST(Tidy_Name_Not_Utf8, IsKeptByAnUnchangedRenameAndTrashedByItsBytes)
{
    QTemporaryDir data_home;
    const Trash_Home trash_home(data_home.path().toStdString());
    const std::string name = "Caf\xe9";
    Skin_Window fixture({{name, Qt::red, Qt::green, Qt::blue, "[x]\r\n", "T1 x\r\n"}});
    QListView *list = fixture.Window().Form().Top_List;
    Select_Row(list, 0);
    list->setFocus();
    const std::string msk = fixture.Skins_Directory() + "/" + name + ".msk";

    fixture.Surroundings().ask_text = [](const QString &, const QString &text) {
        return std::optional<QString>(text);
    };
    QTest::keyClick(list, Qt::Key_F2);
    EXPECT_TRUE(fs::exists(msk));
    EXPECT_EQ(Count(list), 1);
    EXPECT_TRUE(fixture.messages.empty());

    fixture.answers = {QMessageBox::Yes};
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_FALSE(fs::exists(msk));
    EXPECT_EQ(Count(list), 0);
    EXPECT_FALSE(trash_home.Holds_Nothing());
    ASSERT_NE(fixture.Window().Session().Undoable(), nullptr);
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(fs::exists(msk));
    EXPECT_EQ(Row(list), 0);
}

} // namespace
