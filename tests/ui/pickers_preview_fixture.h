// What the picker suites share: the window started on an empty skins
// directory that each test fills, and the cases of a skin's pictures spelt
// in capitals and of a top picture that is no picture, which each suite
// gives for the systems it runs on.
#ifndef QUARVEL_TESTS_UI_PICKERS_PREVIEW_FIXTURE_H
#define QUARVEL_TESTS_UI_PICKERS_PREVIEW_FIXTURE_H

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/bitmap_writer.h"
#include "support/qt_printers.h"
#include "ui/picture_density.h"
#include "ui/pictures/pictures.h"
#include "ui/skinner.h"
#include "ui/twips.h"
#include "ui/widgets/command_button.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"
#include "ui/window_geometry.h"
#include "ui/preview_skins.h"
#include "ui_skinner.h"

namespace pickers_preview_suites {

using test_support::Scratch_Dir;
using namespace preview_skins;

inline const QStringList Four_Skins{"S0", "S1", "S2", "S3"};

// The shared window, started on an empty skins directory; the tests fill it.
class Pickers : public ::testing::Test
{
protected:
    QString Skins() const { return QString::fromStdString(fixture.Skins_Directory()); }

    // Skin i of `names` gets colours number i.
    void Load(const QStringList &names)
    {
        for (int i = 0; i < names.size(); ++i)
            Make_Skin(Skins(), names[i], i);
        window->Session().Set_Directory(Std(Skins()));
        window->Session().Reload_Catalogue();
    }

    void Click(QWidget *control)
    {
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    }

    // Both lists at their rows, their labels naming those items, and the
    // preview showing the top of the first over the bottom of the second
    // (rows are also colour numbers).
    void Expect_Choices(int top_row, int bottom_row)
    {
        EXPECT_EQ(Row(window->Form().Top_List), top_row);
        EXPECT_EQ(Row(window->Form().Bottom_List), bottom_row);
        EXPECT_EQ(window->Form().Top_Name_Label->text(), Item(window->Form().Top_List, top_row));
        EXPECT_EQ(window->Form().Bottom_Name_Label->text(), Item(window->Form().Bottom_List, bottom_row));
        EXPECT_EQ(Shown_Colour(window->Form().Top_Preview), Top_Colour(top_row));
        EXPECT_EQ(Shown_Colour(window->Form().Bottom_Preview), Bottom_Colour(bottom_row));
    }

    test_support::Skin_Window fixture{{}};
    ui::Skinner *window = &fixture.Window();
};

struct Suffix_Case {
    const char *name;
    const char *skin;
    const char *top_suffix;
    const char *bottom_suffix;
    const char *decoy_top_suffix;
};

inline void PrintTo(const Suffix_Case &test, std::ostream *out)
{
    *out << test.name;
}

class SuffixCase : public Pickers, public ::testing::WithParamInterface<Suffix_Case>
{
};

TEST_P(SuffixCase, PreviewShowsTheListedSkinsPictures)
{
    const Suffix_Case &test = GetParam();
    Make_Skin(Skins(), "A", 0);
    const QString skin = Skins() + "/" + test.skin;
    Write_Bitmap(skin + test.top_suffix, Top_Colour(1));
    Write_Bitmap(skin + test.bottom_suffix, Bottom_Colour(1));
    if (test.decoy_top_suffix)
        Write_Bitmap(skin + test.decoy_top_suffix, Top_Colour(2));
    window->Session().Set_Directory(Std(Skins()));
    window->Session().Reload_Catalogue();
    ASSERT_EQ(Items(window->Form().Top_List), QStringList({"A", test.skin}));

    Click_Item(window->Form().Top_List, 1);
    Click_Item(window->Form().Bottom_List, 1);

    Expect_Choices(1, 1);
}

// A top picture "Bad1.bmp" that is not a loadable picture file.
struct Bad_Picture {
    const char *name;
    std::function<void(const QString &path)> make;
};

inline void PrintTo(const Bad_Picture &test, std::ostream *out)
{
    *out << test.name;
}

class BadPicture : public Pickers, public ::testing::WithParamInterface<Bad_Picture>
{
};

TEST_P(BadPicture, KeepsThePreviousPictureWithoutStalling)
{
    Make_Skin(Skins(), "Good", 0);
    Write_Bitmap(Skins() + "/Bad2.bmp", Bottom_Colour(1));
    GetParam().make(Skins() + "/Bad1.bmp");
    window->Session().Set_Directory(Std(Skins()));
    window->Session().Reload_Catalogue();
    ASSERT_EQ(Items(window->Form().Top_List), QStringList({"Bad", "Good"}));
    Click_Item(window->Form().Top_List, 1);
    ASSERT_EQ(Shown_Colour(window->Form().Top_Preview), Top_Colour(0));

    Click_Item(window->Form().Top_List, 0);

    EXPECT_EQ(window->Form().Top_Name_Label->text(), QString("Bad"));
    EXPECT_EQ(Shown_Colour(window->Form().Top_Preview), Top_Colour(0));
}

} // namespace pickers_preview_suites

#endif
