// The two skin pickers, the padlock, the height option and the preview,
// driven by real clicks and keys on the window.
#include <chrono>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "pickers_preview_fixture.h"

namespace {

using namespace pickers_preview_suites;

// ------------------------------------------------------------ Reload_Catalogue

TEST_F(Pickers, InitListFillsBothListsAlikeAndPicksTheFirstSkin)
{
    Make_Skin(Skins(), "b", 1);
    Make_Skin(Skins(), "A", 0);
    Make_Skin(Skins(), "c", 2);
    window->Session().Set_Directory(Std(Skins()));
    window->Session().Reload_Catalogue();

    EXPECT_EQ(Items(window->Form().Top_List), QStringList({"A", "b", "c"}));
    EXPECT_EQ(Items(window->Form().Bottom_List), Items(window->Form().Top_List));
    Expect_Choices(0, 0);
}

TEST_F(Pickers, InitListPutsBothListsBackOnTheirFirstSkinAndShowsNewSkins)
{
    Load(Four_Skins);
    Click_Item(window->Form().Top_List, 2);
    Click_Item(window->Form().Bottom_List, 3);
    Make_Skin(Skins(), "S4", 4);

    window->Session().Reload_Catalogue();

    EXPECT_EQ(Items(window->Form().Top_List), QStringList({"S0", "S1", "S2", "S3", "S4"}));
    EXPECT_EQ(Items(window->Form().Bottom_List), Items(window->Form().Top_List));
    Expect_Choices(0, 0);
}

TEST_F(Pickers, EmptyDirectoryEmptiesListsAndLabelsAndKeepsThePreview)
{
    const QImage top = window->Form().Top_Preview->Picture().toImage();
    const QImage bottom = window->Form().Bottom_Preview->Picture().toImage();
    window->Session().Set_Directory(Std(Skins()));
    window->Session().Reload_Catalogue();

    EXPECT_EQ(Count(window->Form().Top_List), 0);
    EXPECT_EQ(Count(window->Form().Bottom_List), 0);
    EXPECT_EQ(window->Form().Top_Name_Label->text(), QString());
    EXPECT_EQ(window->Form().Bottom_Name_Label->text(), QString());
    EXPECT_EQ(window->Form().Top_Preview->Picture().toImage(), top);
    EXPECT_EQ(window->Form().Bottom_Preview->Picture().toImage(), bottom);

    for (ui::Command_Button *button : {window->Form().Top_Prior_Button, window->Form().Top_Next_Button,
                                       window->Form().Bottom_Prior_Button, window->Form().Bottom_Next_Button})
        Click(button);
    EXPECT_EQ(Row(window->Form().Top_List), -1);
    EXPECT_EQ(Row(window->Form().Bottom_List), -1);
    EXPECT_EQ(window->Form().Top_Name_Label->text(), QString());
}

// A skins directory that cannot be listed empties both lists and their
// names: no other directory's skins stand in for it, since the pictures are
// looked for in the skins directory.
enum class Unlistable { Missing, Empty, Regular_File };

class UnlistableSkinsDirectory : public Pickers, public ::testing::WithParamInterface<Unlistable>
{
};

TEST_P(UnlistableSkinsDirectory, EmptiesBothLists)
{
    Load({"A", "B"});
    const Scratch_Dir other;
    QString skins_directory;
    switch (GetParam()) {
    case Unlistable::Missing:
        skins_directory = Path_Of(other) + "/gone";
        break;
    case Unlistable::Empty:
        break;
    case Unlistable::Regular_File:
        skins_directory = Skins() + "/A2.bmp";
        break;
    }
    window->Session().Set_Directory(Std(skins_directory));
    window->Session().Reload_Catalogue();

    EXPECT_EQ(Items(window->Form().Top_List), QStringList());
    EXPECT_EQ(Items(window->Form().Bottom_List), QStringList());
    EXPECT_EQ(window->Form().Top_Name_Label->text(), QString());
    EXPECT_EQ(window->Form().Bottom_Name_Label->text(), QString());
    EXPECT_EQ(window->Session().Directory(), Std(skins_directory));
    EXPECT_EQ(Shown_Colour(window->Form().Top_Preview), Top_Colour(0)); // kept: no 1.bmp in the skins directory
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnlistableSkinsDirectory,
                         ::testing::Values(Unlistable::Missing, Unlistable::Empty, Unlistable::Regular_File));

// ------------------------------------------------------------ selection

enum class Input { Click, Down_Key };

struct Selection_Case {
    const char *name;
    bool linked;
    int list; // 1 or 2
    Input input;
    int row; // the row the input reaches
};

void PrintTo(const Selection_Case &test, std::ostream *out)
{
    *out << test.name;
}

class Selection : public Pickers, public ::testing::WithParamInterface<Selection_Case>
{
};

TEST_P(Selection, MovesTheOtherListOnlyWhileLinked)
{
    const Selection_Case &test = GetParam();
    Load(Four_Skins);
    if (test.linked)
        Click(window->Form().Link_Button);
    QListView *list = test.list == 1 ? window->Form().Top_List : window->Form().Bottom_List;

    if (test.input == Input::Click) {
        Click_Item(list, test.row);
    } else {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
    }

    const int other_row = test.linked ? test.row : 0;
    if (test.list == 1)
        Expect_Choices(test.row, other_row);
    else
        Expect_Choices(other_row, test.row);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Selection,
                         ::testing::Values(Selection_Case{"UnlinkedTop", false, 1, Input::Click, 2},
                                           Selection_Case{"UnlinkedBottom", false, 2, Input::Click, 3},
                                           Selection_Case{"UnlinkedBottomByKey", false, 2, Input::Down_Key, 1},
                                           Selection_Case{"LinkedTop", true, 1, Input::Click, 2},
                                           Selection_Case{"LinkedBottom", true, 2, Input::Click, 3},
                                           Selection_Case{"LinkedTopByKey", true, 1, Input::Down_Key, 1},
                                           Selection_Case{"LinkedSameItem", true, 1, Input::Click, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Pickers, PadlockMovesNothingUntilTheNextSelectionAlignsTheLists)
{
    Load(Four_Skins);
    Click_Item(window->Form().Top_List, 1);
    Click_Item(window->Form().Bottom_List, 3);

    Click(window->Form().Link_Button);
    EXPECT_TRUE(window->Session().Linked());
    EXPECT_EQ(window->Form().Link_Button->Picture().toImage(),
              ui::Window_Pixmap(pictures::Padlock_Closed).toImage());
    Expect_Choices(1, 3);

    Click_Item(window->Form().Bottom_List, 2);
    Expect_Choices(2, 2);

    Click(window->Form().Link_Button);
    EXPECT_FALSE(window->Session().Linked());
    EXPECT_EQ(window->Form().Link_Button->Picture().toImage(), ui::Window_Pixmap(pictures::Padlock_Open).toImage());
    Click_Item(window->Form().Top_List, 0);
    Expect_Choices(0, 2);
}

// ------------------------------------------------------------ prior and next

struct Step_Case {
    const char *name;
    int count;  // skins in the directory
    int start;  // the stepped list's row before; -1: no selection
    int button; // 1 prior top, 2 next top, 3 prior bottom, 4 next bottom
    bool linked;
    int expected; // the stepped list's row after
};

void PrintTo(const Step_Case &test, std::ostream *out)
{
    *out << test.name;
}

class PriorNext : public Pickers, public ::testing::WithParamInterface<Step_Case>
{
};

TEST_P(PriorNext, WrapsAroundAndKeepsLabelsAndPreviewInStep)
{
    const Step_Case &test = GetParam();
    Load(Four_Skins.mid(0, test.count));
    const bool top = test.button <= 2;
    QListView *list = top ? window->Form().Top_List : window->Form().Bottom_List;
    Select_Row(list, test.start);
    if (test.linked)
        Click(window->Form().Link_Button);
    ui::Command_Button *buttons[] = {window->Form().Top_Prior_Button, window->Form().Top_Next_Button,
                                     window->Form().Bottom_Prior_Button, window->Form().Bottom_Next_Button};

    Click(buttons[test.button - 1]);

    const int other = test.linked ? test.expected : 0;
    if (top)
        Expect_Choices(test.expected, other);
    else
        Expect_Choices(other, test.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PriorNext,
    ::testing::Values(
        Step_Case{"NextTopFromLastWraps", 4, 3, 2, false, 0}, Step_Case{"PriorTopFromFirstWraps", 4, 0, 1, false, 3},
        Step_Case{"NextBottom", 4, 1, 4, false, 2}, Step_Case{"PriorBottomFromFirstWraps", 4, 0, 3, false, 3},
        Step_Case{"NextOnOneItemStays", 1, 0, 2, false, 0}, Step_Case{"PriorOnOneItemStays", 1, 0, 3, false, 0},
        Step_Case{"NextFromNoSelectionTakesFirst", 4, -1, 2, false, 0},
        Step_Case{"PriorFromNoSelectionTakesLast", 4, -1, 3, false, 3},
        Step_Case{"LinkedNextBottomWraps", 4, 3, 4, true, 0}, Step_Case{"LinkedPriorTop", 4, 2, 1, true, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Pickers, PriorAndNextReloadThePicturesFromDisk)
{
    Load({"Only"});
    for (const auto &[file, colour] :
         {std::pair{"/Only1.bmp", Top_Colour(7)}, std::pair{"/Only2.bmp", Bottom_Colour(8)}}) {
        // Set apart from the first write, which may share its clock tick.
        const std::string path = Std(Skins() + file);
        const auto written = std::filesystem::last_write_time(path);
        Write_Bitmap(Skins() + file, colour);
        std::filesystem::last_write_time(path, written + std::chrono::seconds(1));
    }
    Click(window->Form().Top_Next_Button);
    EXPECT_EQ(window->Form().Top_Name_Label->text(), QString("Only"));
    EXPECT_EQ(Shown_Colour(window->Form().Top_Preview), Top_Colour(7));
    EXPECT_EQ(Shown_Colour(window->Form().Bottom_Preview), Bottom_Colour(8));
}

// ------------------------------------------------------------ decoding once

struct Disk_Change {
    const char *name;
    // Changes the top picture file at `path`; true when its bytes changed.
    std::function<bool(const QString &path)> change;
};

void PrintTo(const Disk_Change &change, std::ostream *out)
{
    *out << change.name;
}

class DecodingOnce : public Pickers, public ::testing::WithParamInterface<Disk_Change>
{
};

// Every action looks at the disk: a file changed there is shown anew; an
// unchanged one, or one replaced by the same bytes, keeps the picture
// decoded before.
TEST_P(DecodingOnce, OnlyAFileChangedOnDiskIsDecodedAgain)
{
    Load({"Only"});
    const QString path = Skins() + "/Only1.bmp";
    const qint64 decoded = window->Form().Top_Preview->Picture().cacheKey();
    const bool changed = GetParam().change(path);

    window->Session().Request_Preview();
    Click(window->Form().Link_Button);
    Click(window->Form().Top_Next_Button); // three reloads

    EXPECT_EQ(window->Form().Top_Preview->Picture().cacheKey() != decoded, changed);
    EXPECT_EQ(Shown_Colour(window->Form().Top_Preview), changed ? Top_Colour(5) : Top_Colour(0));
}

// A rewrite may fall within the clock tick of the first write: its time is
// set apart, as a later save by another program would make it.
void Rewrite(const QString &path, int colour)
{
    const auto written = std::filesystem::last_write_time(path.toStdString());
    Write_Bitmap(path, Top_Colour(colour));
    std::filesystem::last_write_time(path.toStdString(), written + std::chrono::seconds(1));
}

INSTANTIATE_TEST_SUITE_P(Changes, DecodingOnce,
                         ::testing::Values(Disk_Change{"unchanged", [](const QString &) { return false; }},
                                           Disk_Change{"rewritten in place",
                                                       [](const QString &path) {
                                                           Rewrite(path, 5);
                                                           return true;
                                                       }},
                                           Disk_Change{"replaced by the same bytes",
                                                       [](const QString &path) {
                                                           QFile::copy(path, path + ".new");
                                                           std::rename((path + ".new").toLocal8Bit().constData(),
                                                                       path.toLocal8Bit().constData());
                                                           return false;
                                                       }},
                                           Disk_Change{"replaced by another file",
                                                       [](const QString &path) {
                                                           Write_Bitmap(path + ".new", Top_Colour(5));
                                                           return std::rename(
                                                                      (path + ".new").toLocal8Bit().constData(),
                                                                      path.toLocal8Bit().constData())
                                                               == 0;
                                                       }}),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// ------------------------------------------------------------ pictures

// The preview shows the window's default faces from the start until a
// skin's picture loads into that box: through an empty directory and a
// listed skin whose pictures are not pictures; once a skin's picture has
// shown, a picture that cannot be loaded leaves that one instead.
TEST_F(Pickers, DefaultFacesShowUntilASkinsPictureLoadsIntoTheirBox)
{
    const QImage top_face = ui::Window_Pixmap(pictures::Top_Face).toImage();
    const QImage bottom_face = ui::Window_Pixmap(pictures::Bottom_Face).toImage();
    const auto expect_faces = [&](bool top, bool bottom) {
        EXPECT_EQ(window->Form().Top_Preview->Picture().toImage() == top_face, top);
        EXPECT_EQ(window->Form().Bottom_Preview->Picture().toImage() == bottom_face, bottom);
    };
    expect_faces(true, true); // the directory is empty

    Write_Bytes(Skins() + "/Bad1.bmp", "BM" + QByteArray(200, '\xA5'));
    Write_Bytes(Skins() + "/Bad2.bmp", {});
    Make_Skin(Skins(), "Good", 0);
    window->Session().Reload_Catalogue();
    ASSERT_EQ(Items(window->Form().Top_List), QStringList({"Bad", "Good"}));
    expect_faces(true, true);

    Click_Item(window->Form().Top_List, 1);
    expect_faces(false, true);
    Click_Item(window->Form().Top_List, 0);
    EXPECT_EQ(Shown_Colour(window->Form().Top_Preview), Top_Colour(0));
    expect_faces(false, true);
}

TEST_F(Pickers, MissingTopPictureKeepsThePreviousOneWhileTheLabelNamesTheSkin)
{
    Make_Skin(Skins(), "A", 0);
    Write_Bitmap(Skins() + "/B2.bmp", Bottom_Colour(1));
    window->Session().Set_Directory(Std(Skins()));
    window->Session().Reload_Catalogue();

    Click_Item(window->Form().Top_List, 1);
    EXPECT_EQ(window->Form().Top_Name_Label->text(), QString("B"));
    EXPECT_EQ(Shown_Colour(window->Form().Top_Preview), Top_Colour(0));

    Click_Item(window->Form().Bottom_List, 1);
    EXPECT_EQ(Shown_Colour(window->Form().Bottom_Preview), Bottom_Colour(1));
}

// A skin whose pictures' suffixes are spelt in another letter case, listed
// after the plain skin "A" (colours 0); its pictures have colours 1. A decoy
// is a second top picture, spelt otherwise, that must not be shown.
INSTANTIATE_TEST_SUITE_P(Spellings, SuffixCase,
                         ::testing::Values(Suffix_Case{"Capitals", "CLASSIC", "1.BMP", "2.BMP", nullptr},
                                           Suffix_Case{"MixedCase", "Retro", "1.Bmp", "2.bMp", nullptr}),
                         [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Files, BadPicture,
    ::testing::Values(
        Bad_Picture{"Empty", [](const QString &path) { Write_Bytes(path, {}); }},
        Bad_Picture{"Text", [](const QString &path) { Write_Bytes(path, "T not a picture\n"); }},
        Bad_Picture{"Corrupt", [](const QString &path) { Write_Bytes(path, "BM" + QByteArray(200, '\xA5')); }},
        Bad_Picture{"HugeHeader",
                    [](const QString &path) {
                        Write_Bytes(path, QByteArray::fromStdString(test_support::Bmp_Header_Only(1000000, 1000000))
                                              + QByteArray(64, 0));
                    }},
        Bad_Picture{"NegativeWidth",
                    [](const QString &path) {
                        Write_Bytes(path, QByteArray::fromStdString(test_support::Bmp_Header_Only(-40, 30)));
                    }},
        Bad_Picture{"Directory", [](const QString &path) { ASSERT_TRUE(QDir().mkdir(path)); }}),
    [](const auto &info) { return std::string(info.param.name); });

// ------------------------------------------------------------ height

struct Height_Case {
    const char *name;
    std::function<void(ui::Skinner &)> act;
    bool short_height;
};

void PrintTo(const Height_Case &test, std::ostream *out)
{
    *out << test.name;
}

void Click_Option(ui::Skinner &window, int index)
{
    QRadioButton *option = (index ? window.Form().Full_Height_Option : window.Form().Short_Height_Option);
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(6, option->height() / 2));
}

// Alt+Y, typed where the focus is: in the name field.
void Alt_Y(ui::Skinner &window)
{
    window.Form().Name_Field->setFocus();
    QTest::keyClick(window.Form().Name_Field, Qt::Key_Y, Qt::AltModifier);
}

class Height : public Pickers, public ::testing::WithParamInterface<Height_Case>
{
};

TEST_P(Height, SetsTheModesGeometryAndKeepsTopLeftAndWidth)
{
    window->Set_Outer_Geometry({1230, 450, 10905, 10100});
    GetParam().act(*window);

    const bool short_height = GetParam().short_height;
    EXPECT_EQ(window->Form().Short_Height_Option->isChecked(), short_height);
    EXPECT_EQ(window->Form().Full_Height_Option->isChecked(), !short_height);
    const ui::window_geometry::Height_Geometry &height = short_height ? ui::window_geometry::Short_Height
                                                                      : ui::window_geometry::Full_Height;
    EXPECT_EQ(window->Form().Bottom_Preview->y(), height.bottom_picture_top);
    EXPECT_EQ(window->Form().Preview->height(), height.preview_height);
    EXPECT_EQ(window->Outer_Geometry().height, height.window_height);
    EXPECT_EQ(window->Outer_Geometry().left, 1230);
    EXPECT_EQ(window->Outer_Geometry().top, 450);
    EXPECT_EQ(window->Outer_Geometry().width, 10905);
}

TEST_F(Pickers, HeightChangeKeepsTheWindowWhereTheUserMovedIt)
{
    window->Set_Outer_Geometry({1230, 450, 10905, 10100});
    // As a drag of the title bar does, behind the program's back.
    window->windowHandle()->setFramePosition(QPoint(200, 100));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->pos() == QPoint(200, 100); }));

    Alt_Y(*window);

    EXPECT_EQ(window->Outer_Geometry().height, 9000);
    EXPECT_EQ(window->pos(), QPoint(200, 100));
    EXPECT_EQ(window->Outer_Geometry().left, ui::Twips(200));
    EXPECT_EQ(window->Outer_Geometry().top, ui::Twips(100));
    EXPECT_EQ(window->Outer_Geometry().width, 10905);
}

INSTANTIATE_TEST_SUITE_P(Actions, Height,
                         ::testing::Values(Height_Case{"ShortOption", [](ui::Skinner &w) { Click_Option(w, 0); },
                                                       true},
                                           Height_Case{"ShortThenFull",
                                                       [](ui::Skinner &w) {
                                                           Click_Option(w, 0);
                                                           Click_Option(w, 1);
                                                       },
                                                       false},
                                           Height_Case{"AltYFromFull", [](ui::Skinner &w) { Alt_Y(w); }, true},
                                           Height_Case{"AltYTwice",
                                                       [](ui::Skinner &w) {
                                                           Alt_Y(w);
                                                           Alt_Y(w);
                                                       },
                                                       false},
                                           Height_Case{"AltYFromShort",
                                                       [](ui::Skinner &w) {
                                                           Click_Option(w, 0);
                                                           Alt_Y(w);
                                                       },
                                                       false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
