// Tidying the skins folder from the window: the lists' keys (Delete, F2,
// Ctrl+Z, Shift+F10), the context menu and its entries, the boxes around a
// trash, a rename and an undo, and the tooltip of a skin that lacks files.
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "lang/language.h"
#include "support/call_faults.h"
#include "support/list_views.h"
#include "support/qt_printers.h"
#include "support/skin_window.h"
#include "support/test_files.h"
#include "support/trash_home.h"
#include "ui/groups/skin_menu.h"
#include "ui_skinner.h"

namespace {

namespace fs = std::filesystem;
using namespace test_support;

// The expected look of the question before a trash. Its default button is No, so Enter pressed out
// of habit keeps the skin.
const Box_Style Confirmation_Style{QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
const Box_Style Refusal_Style{QMessageBox::Warning, QMessageBox::Ok, QMessageBox::NoButton};

// The shade gives each skin its own colours, and the .ini text carries the name the skin was made
// with. A renamed skin can thus be recognised by its content: S1 still reads "[S1]" under another
// name.
Tiny_Skin Skin(const std::string &name, int shade)
{
    return {name, QColor(shade, 0, 0), QColor(0, shade, 0), QColor(0, 0, shade), "[" + name + "]\r\n", "T1 x\r\n"};
}

// The five files that make a skin. A suffix follows the name with nothing between, so S1 owns
// S11.bmp, S12.bmp, S13.bmp, S1.ini and S1.msk.
const char *const Suffixes[] = {"1.bmp", "2.bmp", "3.bmp", ".ini", ".msk"};

// Separators are left out, so that the tests compare the entries and their order but not how the
// menu groups them.
QStringList Entries(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        if (!action->isSeparator())
            texts.append(action->text());
    return texts;
}

class Tidy : public ::testing::Test
{
protected:
    // Each test starts with S1 selected in both lists and the focus in the top one, since the keys
    // act on the selection. English is set because the prompts are compared word for word.
    Tidy() : trash_home(data_home.path().toStdString()), fixture({Skin("S0", 100), Skin("S1", 150), Skin("S2", 200)})
    {
        Select_Row(Top(), 1);
        Select_Row(Bottom(), 1);
        Top()->setFocus();
        Use_Language(lang::Language::English);
    }
    // A test may end with the menu still open. This body runs before the members are destroyed, so
    // the popup closes while its window still exists.
    ~Tidy() override { Menu().hide(); }

    // Switch_Language goes to the other language and takes no argument, so it is called only when
    // the wanted one is not in place.
    void Use_Language(lang::Language language)
    {
        if (fixture.Window().Session().Language() != language)
            fixture.Window().Switch_Language();
    }
    QListView *Top() { return fixture.Window().Form().Top_List; }
    QListView *Bottom() { return fixture.Window().Form().Bottom_List; }
    QMenu &Menu() { return *fixture.Window().Skin_Menu_Of_Lists().Menu(); }
    std::string Path(const std::string &name, const char *suffix) const
    {
        return fixture.Skins_Directory() + "/" + name + suffix;
    }
    // Whole and Gone are not opposites: a skin with three of its five files is neither. A test
    // that expects nothing left, or nothing lost, has to ask for the right one.
    bool Whole(const std::string &name) const
    {
        return std::all_of(std::begin(Suffixes), std::end(Suffixes),
                           [&](const char *suffix) { return fs::exists(Path(name, suffix)); });
    }
    bool Gone(const std::string &name) const
    {
        return std::none_of(std::begin(Suffixes), std::end(Suffixes),
                            [&](const char *suffix) { return fs::exists(Path(name, suffix)); });
    }
    // Compares names and not row numbers, because a row changes its skin: row 1 is S1 at first and
    // S2 once S1 is in the trash.
    void Expect_Selected(const QString &name)
    {
        EXPECT_EQ(Item(Top(), Row(Top())), name);
        EXPECT_EQ(Item(Bottom(), Row(Bottom())), name);
    }
    // Needs S1 selected in the top list. It leaves one message recorded, which callers count in:
    // the next box is messages[1]. A failed ASSERT here leaves only this helper, and the calling
    // test goes on.
    void Trash_S1()
    {
        fixture.answers = {QMessageBox::Yes};
        QTest::keyClick(Top(), Qt::Key_Delete);
        ASSERT_TRUE(Gone("S1"));
    }
    // The text must match exactly, with its "…" and in the window's current language.
    QAction *Entry(const QString &text)
    {
        for (QAction *action : Menu().actions())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    // The order of these three matters. Members are built from top to bottom, so the trash's home
    // is set up from an existing directory before the window starts, and they are destroyed in
    // reverse, the window first.
    QTemporaryDir data_home;
    Trash_Home trash_home;
    Skin_Window fixture;
};

TEST_F(Tidy, DeleteAsksFirstAndCtrlZBringsTheSkinBackSelectedInBothLists)
{
    // Answering No must also leave S1 selected, as Trash_S1 below presses Delete on the same
    // selection.
    fixture.answers = {QMessageBox::No};
    QTest::keyClick(Top(), Qt::Key_Delete);
    ASSERT_EQ(fixture.messages.size(), 1u);
    EXPECT_EQ(fixture.messages[0].prompt, "Move the skin “S1” to the trash ?");
    EXPECT_EQ(fixture.messages[0].style, Confirmation_Style);
    EXPECT_TRUE(Whole("S1"));

    Trash_S1();
    EXPECT_EQ(Items(Top()), (QStringList{"S0", "S2"}));
    Expect_Selected("S2"); // the one now at its place
    if (!trash_home.Folder().empty()) {
        EXPECT_FALSE(trash_home.Holds_Nothing());
    }
    // Two messages are the question answered No and the one answered Yes: a trash that succeeds
    // says nothing more.
    EXPECT_EQ(fixture.messages.size(), 2u);
    if (!fixture.Window().Session().Undoable())
        GTEST_SKIP() << "this system's trash gives no way back";

    // Delete was pressed in the top list and Ctrl+Z goes to the bottom one: either list undoes the
    // last action. The count of messages staying at 2 shows that an undo asks nothing.
    QTest::keyClick(Bottom(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Whole("S1"));
    EXPECT_EQ(Items(Bottom()), (QStringList{"S0", "S1", "S2"}));
    Expect_Selected("S1");
    EXPECT_TRUE(trash_home.Holds_Nothing());
    EXPECT_EQ(fixture.messages.size(), 2u);
    EXPECT_EQ(fixture.unexpected_messages, 0);
}

TEST_F(Tidy, TheNameFieldKeepsItsOwnCtrlZ)
{
    // Gives the window something to undo first. If it took the field's Ctrl+Z for itself, S1 would
    // come back and "xy" would stay.
    Trash_S1();
    QLineEdit *field = fixture.Window().Form().Name_Field;
    field->setFocus();
    QTest::keyClicks(field, "xy");
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Gone("S1"));
    EXPECT_FALSE(field->text().endsWith("xy"));
}

TEST_F(Tidy, ATrashThatFailsAtItsThirdFileNamesItAndLeavesTheSkinWhole)
{
    fixture.answers = {QMessageBox::Yes};
#ifdef _WIN32
    // As the session suite counts them: one call a file, and one more where
    // the shell's newer call is missing (Wine).
    Reset_Calls();
    // A trial on S2 counts the calls for one whole skin and leaves S1 alone. Going through the
    // session brings up no box, so the messages counted below belong to S1.
    fixture.Window().Session().Trash_Skin("S2");
    const int calls = Calls_Made(Call::Trash);
    Reset_Calls();
    // Skips whatever calls come on top of the five files, then takes the third file: 5 calls give
    // 5 - 5 + 3 = 3, and 6 calls give 4.
    Fail_Call(Call::Trash, calls - 5 + 3, EACCES);
#else
    Fail_Call(Call::Rename_No_Replace, 3, EACCES);
#endif
    QTest::keyClick(Top(), Qt::Key_Delete);
    Reset_Calls();

    ASSERT_EQ(fixture.messages.size(), 2u);
    const QString said = fixture.messages[1].prompt;
    EXPECT_EQ(fixture.messages[1].style, Refusal_Style);
    // Only the start and the reason are compared, as the system words what follows the file's
    // name. "Permission denied" is its text for EACCES.
    EXPECT_TRUE(said.startsWith("The skin “S1” could not be moved to the trash:\nS13.bmp : ")) << said.toStdString();
    EXPECT_TRUE(said.contains("Permission denied")) << said.toStdString();
#ifndef _WIN32
    // The failure comes at the third file, so S11.bmp and S12.bmp had their turn before it. Whole
    // means that they are back in the skins folder, and the empty trash that no copy or record
    // stayed behind.
    EXPECT_TRUE(Whole("S1"));
    EXPECT_TRUE(trash_home.Holds_Nothing());
#endif
    EXPECT_EQ(Item(Top(), Row(Top())), "S1");
}

TEST_F(Tidy, AnUndoWhoseNameWasTakenSaysSoAndLeavesTheFilesInTheTrash)
{
    Trash_S1();
    if (!fixture.Window().Session().Undoable())
        GTEST_SKIP() << "this system's trash gives no way back";
    // One taken name of the five is enough to refuse the whole undo. S11.bmp could return, its
    // name being free, but stays away too, so no half skin appears beside the other program's
    // file.
    Write_File(Path("S1", ".ini"), "another program's");

    QTest::keyClick(Top(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(fixture.messages.size(), 2u);
    EXPECT_EQ(fixture.messages[1].prompt, "The last action was not undone: S1.ini is there already.");
    EXPECT_EQ(fixture.messages[1].style, Refusal_Style);
    EXPECT_EQ(Read_File(Path("S1", ".ini")), "another program's");
    EXPECT_FALSE(fs::exists(Path("S1", "1.bmp")));
    if (!trash_home.Folder().empty()) {
        EXPECT_FALSE(trash_home.Holds_Nothing());
    }
}

TEST_F(Tidy, F2RenamesTheSkinWithTheOldNameOfferedAndKeepsItSelected)
{
    QString offered;
    fixture.Surroundings().ask_text = [&](const QString &label, const QString &text) -> std::optional<QString> {
        EXPECT_EQ(label, "New name of the skin “S1”:");
        offered = text;
        // The spaces around the name are there to be dropped: the files must be called "Renamed".
        return QString("  Renamed ");
    };
    QTest::keyClick(Top(), Qt::Key_F2);
    EXPECT_EQ(offered, "S1");
    EXPECT_TRUE(Gone("S1"));
    EXPECT_TRUE(Whole("Renamed"));
    // The old name inside shows that the file was moved as it was, its content not rewritten for
    // the new name.
    EXPECT_EQ(Read_File(Path("Renamed", ".ini")), "[S1]\r\n");
    Expect_Selected("Renamed");
    EXPECT_TRUE(fixture.messages.empty());

    QTest::keyClick(Top(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Whole("S1"));
    Expect_Selected("S1");
}

// A refused name changes nothing and is refused in the save's own words.
struct Refused_Rename {
    const char *typed;
    const char *said;
};

// Tidy is already a fixture, so the parameter comes in through WithParamInterface and the tests
// keep its window and helpers.
class RenameRefused : public Tidy, public ::testing::WithParamInterface<Refused_Rename>
{
};

TEST_P(RenameRefused, InTheSaveWords)
{
    fixture.Surroundings().ask_text = [&](const QString &, const QString &) -> std::optional<QString> {
        return QString::fromUtf8(GetParam().typed);
    };
    QTest::keyClick(Top(), Qt::Key_F2);
    // Exactly one box: after a refusal the name is not asked again. This ask_text gives the same
    // answer each time, so asking again would add more refusals.
    ASSERT_EQ(fixture.messages.size(), 1u);
    EXPECT_EQ(fixture.messages[0].prompt, QString::fromUtf8(GetParam().said));
    EXPECT_EQ(fixture.messages[0].style, Refusal_Style);
    EXPECT_TRUE(Whole("S1"));
    EXPECT_EQ(Items(Top()), (QStringList{"S0", "S1", "S2"}));
    EXPECT_EQ(fixture.Window().Session().Undoable(), nullptr);
}

// The names with "/" and "." are tried only outside Windows. "S0" is refused everywhere because
// the neighbouring skin has it.
INSTANTIATE_TEST_SUITE_P(Names, RenameRefused,
                         ::testing::Values(
#ifndef _WIN32
                             Refused_Rename{"a/b", "Sorry ! But a skin name cannot contain \"/\" !"},
                             Refused_Rename{".b", "Sorry ! But a skin name cannot begin with \".\" !"},
#endif
                             Refused_Rename{"S0", "Sorry ! But this skin already exist !"}));

// The desktop's own question: the old name selected, so that what is typed
// replaces it.
TEST_F(Tidy, TheRenameQuestionOffersTheOldNameSelected)
{
    QString selected;
    // The timer has to be set before F2: the key click does not return while the modal dialog is
    // open, and the dialog's own event loop runs this. Typing over the selected "S1" gives
    // "Typed"; without the selection the old name would remain in it.
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        QLineEdit *field = dialog ? dialog->findChild<QLineEdit *>() : nullptr;
        if (!field) {
            ADD_FAILURE() << "no question";
            return;
        }
        selected = field->selectedText();
        QTest::keyClicks(field, "Typed");
        QTest::keyClick(field, Qt::Key_Return);
    });
    QTest::keyClick(Top(), Qt::Key_F2);
    EXPECT_EQ(selected, "S1");
    EXPECT_TRUE(Whole("Typed"));
    Expect_Selected("Typed");
}

TEST_F(Tidy, ACancelledRenameChangesNothing)
{
    // An empty optional is how the question reports Cancel, which is different from an empty name.
    fixture.Surroundings().ask_text = [](const QString &, const QString &) { return std::optional<QString>(); };
    QTest::keyClick(Top(), Qt::Key_F2);
    EXPECT_TRUE(Whole("S1"));
    EXPECT_TRUE(fixture.messages.empty());
}

TEST_F(Tidy, ShiftF10OpensTheMenuOnTheSelectedSkinAndEnterTrashesIt)
{
    QTest::keyClick(Top(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(Menu().isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), &Menu());
    EXPECT_EQ(Entries(Menu()), (QStringList{"Move to the trash", "Rename…", "Show in folder", "Import skins…",
                                            "Share “S1” as archive…"}));

    fixture.answers = {QMessageBox::Yes};
    // Return goes to the menu with no arrow key before it, so the first entry, the trash, must
    // already be the current one when the keyboard opens the menu.
    QTest::keyClick(&Menu(), Qt::Key_Return);
    EXPECT_TRUE(Gone("S1"));
    EXPECT_FALSE(Menu().isVisible());

    if (!fixture.Window().Session().Undoable())
        return;
    // The Menu key opens the same menu as Shift+F10. The undo entry comes last and only once there
    // is something to undo: the list compared above had none.
    QTest::keyClick(Top(), Qt::Key_Menu);
    ASSERT_TRUE(Menu().isVisible());
    EXPECT_EQ(Entries(Menu()).last(), "Undo move to the trash");
    Entry("Undo move to the trash")->trigger();
    EXPECT_TRUE(Whole("S1"));
    Expect_Selected("S1");
}

TEST_F(Tidy, ARightClickOpensTheMenuWithoutChangingTheSelection)
{
    // Row 2 is S2 while S1 stays selected. The menu must then speak of S1, the selected skin, and
    // not of the one under the pointer.
    const QRect row = Top()->visualRect(Top()->model()->index(2, 0));
    QTest::mousePress(Top()->viewport(), Qt::RightButton, {}, row.center());
    // QTest's mouse press does not bring a context menu event by itself, so one is sent by hand
    // between press and release.
    QContextMenuEvent asked(QContextMenuEvent::Mouse, row.center(), Top()->viewport()->mapToGlobal(row.center()));
    QApplication::sendEvent(Top()->viewport(), &asked);
    QTest::mouseRelease(Top()->viewport(), Qt::RightButton, {}, row.center());
    EXPECT_EQ(Row(Top()), 1);
    ASSERT_TRUE(Menu().isVisible());
    EXPECT_TRUE(Entries(Menu()).contains("Share “S1” as archive…"));

    // The entry asks the import for its file dialog, which is cancelled here.
    QSignalSpy imports(&fixture.Window().Skin_Menu_Of_Lists(), &ui::Skin_Menu::Import_Requested);
    bool file_dialog_shown = false;
    // Set before the trigger, which does not return until the file dialog closes. The flag tells a
    // dialog that was found and cancelled from one that never came.
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            file_dialog_shown = true;
            dialog->reject();
        }
    });
    Entry("Import skins…")->trigger();
    EXPECT_EQ(imports.count(), 1);
    EXPECT_TRUE(file_dialog_shown);
}

TEST_F(Tidy, ShowInFolderNamesTheBottomPictureOrTheFolderAlone)
{
    QTest::keyClick(Top(), Qt::Key_F10, Qt::ShiftModifier);
    Entry("Show in folder")->trigger();
    ASSERT_EQ(fixture.Surroundings().shown_in_folder.size(), 1u);
    EXPECT_EQ(fixture.Surroundings().shown_in_folder[0].first, fixture.Skins_Directory());
    // Compared as paths, so that "/" and "\" count as the same separator on Windows.
    EXPECT_EQ(fs::path(fixture.Surroundings().shown_in_folder[0].second), fs::path(Path("S1", "2.bmp")));
}

TEST_F(Tidy, AnEmptyListOffersWhatNeedsNoSkin)
{
    for (const char *name : {"S0", "S1", "S2"})
        for (const char *suffix : Suffixes)
            fs::remove(Path(name, suffix));
    // The files were removed behind the window's back, so the list is read again before it is
    // expected to be empty.
    fixture.Window().Session().Relist_Catalogue();
    ASSERT_EQ(Count(Top()), 0);

    QTest::keyClick(Top(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(Entries(Menu()), (QStringList{"Show in folder", "Import skins…"}));
    Entry("Show in folder")->trigger();
    ASSERT_EQ(fixture.Surroundings().shown_in_folder.size(), 1u);
    EXPECT_EQ(fixture.Surroundings().shown_in_folder[0].second, "");
    // With no skin selected both keys must do nothing. No ask_text is set here, so an F2 that did
    // ask would open the real dialog and wait.
    QTest::keyClick(Top(), Qt::Key_Delete);
    QTest::keyClick(Top(), Qt::Key_F2);
    EXPECT_TRUE(fixture.messages.empty());
}

TEST_F(Tidy, TheMenuSpeaksFrench)
{
    Use_Language(lang::Language::French);
    QTest::keyClick(Top(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(Entries(Menu()), (QStringList{"Mettre à la corbeille", "Renommer…", "Afficher dans le dossier",
                                            "Importer des skins…", "Partager « S1 » en archive…"}));
}

// "&" marks an entry's key in a menu's text: a skin's name keeps its own.
TEST(Tidy_Menu, ShowsANameWithAnAmpersandAsItIs)
{
    // iconText drops a single "&" and turns "&&" into one. The name therefore comes out as "R&B"
    // only if the entry's text holds "R&&B"; left as it is, it would show as "RB".
    Skin_Window fixture({Skin("R&B", 90)});
    if (fixture.Window().Session().Language() != lang::Language::English)
        fixture.Window().Switch_Language();
    QListView *list = fixture.Window().Form().Top_List;
    QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    QMenu *menu = fixture.Window().Skin_Menu_Of_Lists().Menu();
    QStringList shown; // the texts without their keys' marks, as the menu draws them
    for (const QAction *action : menu->actions())
        shown.append(action->iconText());
    // This test has no Tidy fixture to hide the menu at its end, so it does so itself while the
    // window exists.
    menu->hide();
    EXPECT_TRUE(shown.contains("Share “R&B” as archive…")) << shown.join(" | ").toStdString();
}

// What the tooltip and a screen reader say of a row, by what its skin lacks.
struct Lack_Case {
    std::vector<const char *> removed; // suffixes of S1's files taken away
    bool top_spoilt;                   // S11.bmp made no picture
    lang::Language language;
    const char *said; // "" : nothing
};

class RowTooltip : public Tidy, public ::testing::WithParamInterface<Lack_Case>
{
};

TEST_P(RowTooltip, SaysWhatTheSkinLacks)
{
    for (const char *suffix : GetParam().removed)
        fs::remove(Path("S1", suffix));
    // The file is still there, so it must be reported as one that cannot be shown and not as
    // missing.
    if (GetParam().top_spoilt)
        Write_File(Path("S1", "1.bmp"), "BM not a picture");
    Use_Language(GetParam().language);
    const QModelIndex row = Top()->model()->index(1, 0);
    const QString said = QString::fromUtf8(GetParam().said);
    EXPECT_EQ(row.data(Qt::ToolTipRole).toString(), said);
    // The tooltip and the accessible description must be the same text, so that a screen reader
    // tells as much as the mouse does. The row's own text stays the bare name.
    EXPECT_EQ(row.data(Qt::AccessibleDescriptionRole).toString(), said);
    EXPECT_EQ(row.data(Qt::DisplayRole).toString(), "S1");
}

// A whole skin says nothing. Missing files share one line, in the order 3.bmp then .msk, and a
// spoilt picture gets a second line of its own.
INSTANTIATE_TEST_SUITE_P(
    Skins, RowTooltip,
    ::testing::Values(
        Lack_Case{{}, false, lang::Language::English, ""},
        Lack_Case{{"3.bmp", ".msk"}, false, lang::Language::English, "Missing: S13.bmp, S1.msk"},
        Lack_Case{{".ini"}, true, lang::Language::English, "Missing: S1.ini\nCannot be shown: S11.bmp"},
        Lack_Case{{"3.bmp"}, false, lang::Language::French, "Manquant : S13.bmp"}));

} // namespace
