// The skin lists follow the skins directory by themselves: skins made,
// removed or renamed by other programs show without a click, each list
// keeping its place, its scroll and the keyboard's focus, and a screen
// reader hears the lists' new state only.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/skin_writer.h"
#include "ui/preview_skins.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_button.h"

namespace {

namespace fs = std::filesystem;
using namespace preview_skins;

// Longer than the watch's quiet time, with room for a slow machine.
constexpr int Settle_Ms = 1500;

class FolderWatch : public ::testing::Test
{
protected:
    QString Skins() const { return QString::fromStdString(fixture.Skins_Directory()); }
    std::string Skin_File(const QString &name) const { return Std(Skins() + "/" + name); }

    // Skin i of `names`, whole, gets colours number i (from 20 on, the
    // colours come round again); then the lists show them.
    void Load(const QStringList &names)
    {
        for (int i = 0; i < names.size(); ++i) {
            Make_Skin(Skins(), names[i], i % 20);
            Write_Bytes(Skins() + "/" + names[i] + "3.bmp", "third");
            Write_Bytes(Skins() + "/" + names[i] + ".ini", "[Skin]\r\n");
            Write_Bytes(Skins() + "/" + names[i] + ".msk", "T1\r\nB1\r\n");
        }
        window->Session().Reload_Catalogue();
        QTest::qWait(Settle_Ms); // the watch takes in the files just written
    }

    void Remove(const QString &name)
    {
        for (const char *suffix : skins::Skin_Suffixes)
            fs::remove(Skin_File(name + suffix));
    }

    // Lets the window take in what the watch reports until `done`.
    static bool Until(const std::function<bool()> &done) { return QTest::qWaitFor(done, 30000); }

    ui::Skinner &Window() { return *window; }
    const Window_Controls &Controls() { return Controls_Of(window); }

    test_support::Skin_Window fixture{{}};
    ui::Skinner *window = &fixture.Window();
};

// quarvel-mix, built beside the suites, as the other program.
QString Mix_Program()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral(QUARVEL_MIX_EXE));
}

int Run_Mix(const QStringList &arguments)
{
    return QProcess::execute(Mix_Program(), arguments);
}

TEST_F(FolderWatch, ASkinMadeByAnotherProgramAppearsAndEverythingElseStays)
{
    Load({"A", "C"});
    Controls().Link_Button->click();
    Click_Item(Controls().Top_List, 1);
    Controls().Name_Field->setText(QStringLiteral("Typed"));
    Controls().Top_List->setFocus();

    ASSERT_EQ(Run_Mix({"mix", Skins(), "A", "C", "B"}), 0);

    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 3; }));
    EXPECT_EQ(Items(Controls().Top_List), QStringList({"A", "B", "C"}));
    EXPECT_EQ(Items(Controls().Bottom_List), Items(Controls().Top_List));
    EXPECT_EQ(Row(Controls().Top_List), 2);
    EXPECT_EQ(Controls().Top_Name_Label->text(), QStringLiteral("C"));
    EXPECT_EQ(Row(Controls().Bottom_List), 2);
    EXPECT_EQ(Shown_Colour(Controls().Top_Preview), Top_Colour(1));
    EXPECT_EQ(Shown_Colour(Controls().Bottom_Preview), Bottom_Colour(1));
    EXPECT_EQ(Controls().Name_Field->text(), QStringLiteral("Typed"));
    EXPECT_TRUE(Window().Session().Linked());
    EXPECT_EQ(QApplication::focusWidget(), Controls().Top_List);
}

TEST_F(FolderWatch, ARemovedSkinGivesWayToTheNextOneAndThePreviewFollows)
{
    Load({"S0", "S1", "S2", "S3"});
    Click_Item(Controls().Top_List, 1);
    Click_Item(Controls().Bottom_List, 3);

    Remove("S1");
    Remove("S3");

    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 2; }));
    EXPECT_EQ(Items(Controls().Bottom_List), QStringList({"S0", "S2"}));
    EXPECT_EQ(Row(Controls().Top_List), 1); // the next one
    EXPECT_EQ(Controls().Top_Name_Label->text(), QStringLiteral("S2"));
    EXPECT_EQ(Shown_Colour(Controls().Top_Preview), Top_Colour(2));
    EXPECT_EQ(Row(Controls().Bottom_List), 1); // the last one
    EXPECT_EQ(Controls().Bottom_Name_Label->text(), QStringLiteral("S2"));
    EXPECT_EQ(Shown_Colour(Controls().Bottom_Preview), Bottom_Colour(2));
}

TEST_F(FolderWatch, ARenamedSkinStaysChosenUnderItsNewName)
{
    Load({"S0", "S1", "S2"});
    Click_Item(Controls().Top_List, 1);

    for (const char *suffix : skins::Skin_Suffixes) {
        if (fs::exists(Skin_File(QStringLiteral("S1") + suffix)))
            fs::rename(Skin_File(QStringLiteral("S1") + suffix), Skin_File(QStringLiteral("S1b") + suffix));
    }

    ASSERT_TRUE(Until([&] { return Item(Controls().Top_List, 1) == QStringLiteral("S1b"); }));
    EXPECT_EQ(Row(Controls().Top_List), 1);
    EXPECT_EQ(Controls().Top_Name_Label->text(), QStringLiteral("S1b"));
    EXPECT_EQ(Shown_Colour(Controls().Top_Preview), Top_Colour(1));
}

// The selected skin shows as far below the list's top as it did, whatever
// came or went above it.
TEST_F(FolderWatch, EachListStaysScrolledAroundItsSkin)
{
    QStringList names;
    for (int i = 0; i < 60; ++i)
        names.append(QStringLiteral("S%1").arg(i + 10));
    Load(names);
    QListView *list = Controls().Top_List;
    list->scrollTo(list->model()->index(37, 0), QAbstractItemView::PositionAtTop);
    Click_Item(list, 40);
    ASSERT_EQ(list->indexAt(QPoint(0, 0)).row(), 37);

    for (const char *name : {"A1", "A2", "A3", "A4"})
        Make_Skin(Skins(), name, 0);
    Remove("S11");

    ASSERT_TRUE(Until([&] { return Count(list) == 63; }));
    EXPECT_EQ(Row(list), 43);
    EXPECT_EQ(Controls().Top_Name_Label->text(), QStringLiteral("S50"));
    EXPECT_EQ(list->indexAt(QPoint(0, 0)).row(), 40);
}

// Unpacking a thousand skins relists once, after the last file. The files
// are all written before the window next looks at its events; each skin is
// its bottom picture alone, which lists it (under Wine every file written
// costs a round trip to its server).
TEST_F(FolderWatch, ABurstOfAThousandSkinsIsOneRelist)
{
    Load({"S0"});
    QSignalSpy relists(Controls().Top_List->model(), &QAbstractItemModel::modelReset);
    for (int i = 0; i < 1000; ++i) {
        const test_support::Skin_Files bottom_only{"Unpacked_" + std::to_string(1000 + i), std::nullopt,
                                                   std::string("bottom picture"), std::nullopt, std::nullopt,
                                                   std::nullopt};
        ASSERT_TRUE(test_support::Write_Skin_Files(Std(Skins()), bottom_only));
    }

    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 1001; }));
    QTest::qWait(Settle_Ms);
    EXPECT_EQ(relists.count(), 1);
    EXPECT_EQ(Controls().Top_Name_Label->text(), QStringLiteral("S0"));
}

// Where the file system tells nothing (a network share), the window lists
// again as it is activated.
TEST_F(FolderWatch, ActivatingTheWindowListsAgain)
{
    Load({"S0"});
    Make_Skin(Skins(), "S1", 1);
    QEvent activated(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activated);

    EXPECT_EQ(Items(Controls().Top_List), QStringList({"S0", "S1"}));
}

// Files that are no skin's bottom picture change nothing in the lists.
TEST_F(FolderWatch, OtherFilesLeaveTheListsAlone)
{
    Load({"S0", "S1"});
    Click_Item(Controls().Top_List, 1);
    QSignalSpy relists(Controls().Top_List->model(), &QAbstractItemModel::modelReset);

    Write_Bytes(Skins() + "/notes.txt", "notes");
    Write_Bitmap(Skins() + "/S51.bmp", Top_Colour(5));
    QTest::qWait(Settle_Ms);

    EXPECT_EQ(relists.count(), 0);
    EXPECT_EQ(Row(Controls().Top_List), 1);
}

TEST_F(FolderWatch, ARemovedDirectoryEmptiesTheListsAndItsReturnFillsThem)
{
    Load({"S0", "S1"});
    Click_Item(Controls().Top_List, 1);

    fs::remove_all(Std(Skins()));
    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 0; }));
    EXPECT_EQ(Count(Controls().Bottom_List), 0);
    EXPECT_EQ(Controls().Top_Name_Label->text(), QString());
    EXPECT_EQ(Controls().Bottom_Name_Label->text(), QString());

    fs::create_directory(Std(Skins()));
    Make_Skin(Skins(), "S1", 1);
    Make_Skin(Skins(), "S2", 2);
    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 2; }));
    EXPECT_EQ(Row(Controls().Top_List), 0);
    EXPECT_EQ(Controls().Top_Name_Label->text(), QStringLiteral("S1"));
    EXPECT_EQ(Shown_Colour(Controls().Top_Preview), Top_Colour(1));
}

// Saves from the window while another program makes skins: every save
// whole, every skin listed, the last saved one chosen in both lists.
TEST_F(FolderWatch, SavesWhileAnotherProgramMakesSkins)
{
    Load({"S0", "S1"});
    int made = 0;
    QProcess other;
    const auto make_next = [&] {
        other.start(Mix_Program(), {"mix", Skins(), "S0", "S1", QStringLiteral("Other_%1").arg(++made)});
    };
    QObject::connect(&other, &QProcess::finished, &other, [&] {
        if (made < 8)
            make_next();
    });
    make_next();

    QStringList saved;
    for (int i = 1; i <= 3; ++i) {
        saved.append(QStringLiteral("Saved_%1").arg(i));
        Controls().Name_Field->setText(saved.back());
        fixture.answers.push_back(QMessageBox::Yes);
        QTest::mouseClick(Controls().Save_Button, Qt::LeftButton);
        QTest::qWait(100);
    }

    ASSERT_TRUE(Until([&] { return made == 8 && other.state() == QProcess::NotRunning; }));
    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 2 + 8 + 3; }));
    EXPECT_EQ(fixture.messages.size(), 3u) << "the questions only";
    for (const QString &name : saved) {
        for (const char *suffix : skins::Skin_Suffixes)
            EXPECT_TRUE(fs::exists(Skin_File(name + suffix))) << Std(name) << suffix;
    }
    EXPECT_EQ(Controls().Top_Name_Label->text(), saved.back());
    EXPECT_EQ(Item(Controls().Bottom_List, Row(Controls().Bottom_List)), saved.back());
}

// What assistive tools are told follows the lists' model: a relist resets
// it once, however many skins came, rather than telling of each row, and
// each list's new selection follows.
TEST_F(FolderWatch, AScreenReaderIsToldTheListsNewStateOnly)
{
    Load({"S0", "S1"});
    Controls().Top_List->setFocus();
    const QAbstractItemModel *model = Controls().Top_List->model();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    for (int i = 0; i < 200; ++i)
        Make_Skin(Skins(), QStringLiteral("T%1").arg(i), 0);
    Remove("S1");

    ASSERT_TRUE(Until([&] { return Count(Controls().Top_List) == 201; }));
    QTest::qWait(Settle_Ms);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserted.count() + removed.count() + changed.count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), Controls().Top_List);
    EXPECT_EQ(Row(Controls().Top_List), 0);
}

} // namespace
