// Skins directories that fail under the window (see support/hostile_case.h for
// the rules every case keeps): removed or emptied while open, a chosen skin
// removed before the save.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QWidget>
#include <gtest/gtest.h>

#include "skins/skin_files.h"
#include "support/hostile_case.h"
#include "support/qt_printers.h"
#include "ui/message_boxes.h"
#include "ui/widgets/command_button.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui_skinner.h"

using test_support::Read_File;

namespace {

namespace fs = std::filesystem;
using namespace test_support;
using preview_skins::Items;
using preview_skins::Shown_Colour;

void Click_Each(Case_Run &run, const std::vector<QWidget *> &controls)
{
    for (QWidget *control : controls) {
        run.Click(control);
        Expect_Idle_And_In_Step(*run.window);
    }
}

// The skins directory vanishes while the window shows it: prior and next
// still move through the lists (the pictures stay, their files are gone), a
// save writes nothing and empties the lists, and OK in the chooser relists
// the same vanished directory.
Hostile_Case Skins_Removed_Case()
{
    Hostile_Case c;
    c.name = "SkinsRemovedWhileOpen";
    c.prepare = [](Case_Run &run) { run.Write_Skins({Alpha, Beta}); };
    c.act = [](Case_Run &run) {
        ui::Skinner &window = *run.window;
        fs::remove_all(run.home.Skins());
        run.Remember_Skins();

        run.Click(window.Form().Top_Next_Button); // next top
        EXPECT_EQ(window.Form().Top_Name_Label->text(), QStringLiteral("Beta"));
        EXPECT_EQ(Shown_Colour(window.Form().Top_Preview), Alpha.top);
        run.Click(window.Form().Bottom_Prior_Button); // prior bottom wraps to the last
        EXPECT_EQ(window.Form().Bottom_Name_Label->text(), QStringLiteral("Beta"));
        EXPECT_EQ(Shown_Colour(window.Form().Bottom_Preview), Alpha.bottom);
        run.Click(window.Form().Link_Button);
        run.Click(window.Form().Bottom_Next_Button); // next bottom, the top follows
        EXPECT_EQ(Row(window.Form().Top_List), 0);
        EXPECT_EQ(Row(window.Form().Bottom_List), 0);

        run.Save_As(QStringLiteral("Mixed"));
        Expect_Told_Unwritten(run, {"Mixed1.bmp", "Mixed2.bmp", "Mixed3.bmp", "Mixed.ini", "Mixed.msk"});
        // Nothing was written into it: gone, or on Windows its name may stay,
        // empty, while a handle to it is open (its removal is pending).
        EXPECT_EQ(run.Skins_Files(), None);
        EXPECT_EQ(Count(window.Form().Top_List), 0);
        EXPECT_EQ(window.Form().Top_Name_Label->text(), QString());

        Click_Each(run, {window.Form().Top_Prior_Button, window.Form().Top_Next_Button,
                         window.Form().Bottom_Prior_Button, window.Form().Bottom_Next_Button,
                         window.Form().Directory_Button, window.Form().Directory_Ok_Button});
        EXPECT_EQ(window.Session().Directory(), run.home.Skins());
        EXPECT_TRUE(window.Form().Directory_Panel->isHidden());
        EXPECT_EQ(Count(window.Form().Bottom_List), 0);
    };
    return c;
}

Hostile_Case Skins_Emptied_Case()
{
    Hostile_Case c;
    c.name = "SkinsEmptiedBetweenListingAndSave";
    c.prepare = [](Case_Run &run) { run.Write_Skins({Alpha, Beta}); };
    c.act = [](Case_Run &run) {
        ui::Skinner &window = *run.window;
        run.Click_Item(window.Form().Bottom_List, 1);
        for (const std::string &file : run.Skins_Files())
            fs::remove(run.home.Skin_File(file));
        run.Remember_Skins();
        run.Save_As(QStringLiteral("Mixed"));

        Expect_Told_Unwritten(run, {"Mixed1.bmp", "Mixed2.bmp", "Mixed3.bmp", "Mixed.ini", "Mixed.msk"});
        EXPECT_EQ(run.Skins_Files(), None);
        EXPECT_EQ(Count(window.Form().Top_List), 0);
        EXPECT_EQ(window.Form().Bottom_Name_Label->text(), QString());
        Click_Each(run, {window.Form().Top_Prior_Button, window.Form().Bottom_Next_Button});
    };
    return c;
}

Hostile_Case Skin_Removed_Before_Save_Case()
{
    Hostile_Case c;
    c.name = "BottomSkinRemovedBetweenSelectionAndSave";
    c.prepare = [](Case_Run &run) { run.Write_Skins({Alpha, Beta}); };
    c.act = [](Case_Run &run) {
        ui::Skinner &window = *run.window;
        run.Click_Item(window.Form().Bottom_List, 1);
        for (const char *suffix : skins::Skin_Suffixes)
            fs::remove(run.home.Skin_File(std::string("Beta") + suffix));
        run.Remember_Skins();
        run.Save_As(QStringLiteral("Mixed"));

        Expect_Told_Unwritten(run, {"Mixed2.bmp", "Mixed3.bmp", "Mixed.ini", "Mixed.msk"});
        Expect_Made_Files(
            run,
            {{"1.bmp", "Alpha1.bmp"}, {"2.bmp", std::nullopt}, {"3.bmp", std::nullopt}, {".ini", std::nullopt}});
        EXPECT_EQ(Read_File(run.home.Skin_File("Mixed.msk")), "T1 alpha\r\n");
        EXPECT_EQ(Items(window.Form().Top_List), QStringList({"Alpha"}));
        EXPECT_EQ(window.Form().Bottom_Name_Label->text(), QStringLiteral("Alpha"));
    };
    return c;
}

std::vector<Hostile_Case> Cases()
{
    return {Skins_Removed_Case(), Skins_Emptied_Case(), Skin_Removed_Before_Save_Case()};
}

class HostileSkinsDirectory : public ::testing::TestWithParam<Hostile_Case>
{
};

TEST_P(HostileSkinsDirectory, WindowCopesWithoutDamage)
{
    Run_Hostile_Case(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileSkinsDirectory, ::testing::ValuesIn(Cases()), Case_Name);

} // namespace
