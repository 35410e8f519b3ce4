// The save panel: the question, the refusals, the files of the new skin, the
// selection of the new skin, the name field's focus handling and the pointer.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "skins/skin_name.h"
#include "support/qt_printers.h"
#include "support/skin_window.h"
#include "support/test_files.h"
#include "support/list_views.h"
#include "support/window_messages.h"
#include "ui/message_boxes.h"
#include "ui/save_messages.h"
#include "ui/translations.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"
#include "ui_skinner.h"

#include "save_fixture.h"

using test_support::Entries_Below;
using test_support::Read_File;

namespace {

using namespace save_suites;

// The refusal of a name that is no skin name names what of it each
// system's rule refuses, in both languages: the rule's characters, a control
// character's code, or the "." that hides a name on POSIX.
struct Refusal_Case {
    ui::message_boxes::Box (*refusal)(const QString &);
    std::string refused;
    lang::Language language;
    const char *text;
};

class NotASkinNameRefusal : public ::testing::TestWithParam<Refusal_Case>
{
};

TEST_P(NotASkinNameRefusal, NamesWhatTheRuleRefuses)
{
    const QString refused = QString::fromStdString(GetParam().refused);
    ui::translations::Use(GetParam().language);
    EXPECT_EQ(GetParam().refusal(refused).text, QString::fromUtf8(GetParam().text));
    ui::translations::Use(lang::Language::English);
}

using ui::save_messages::Hidden_Name;
using ui::save_messages::Not_A_Skin_Name;

INSTANTIATE_TEST_SUITE_P(
    Systems, NotASkinNameRefusal,
    ::testing::Values(
        Refusal_Case{Not_A_Skin_Name, skins::Posix_Rule_Words().refused_characters, lang::Language::English,
                     "Sorry ! But a skin name cannot contain \"/\" !"},
        Refusal_Case{Not_A_Skin_Name, skins::Posix_Rule_Words().refused_characters, lang::Language::French,
                     "D\xc3\xa9sol\xc3\xa9 ! Mais un nom de skin ne peut pas contenir \"/\" !"},
        Refusal_Case{Not_A_Skin_Name, skins::Windows_Rule_Words().refused_characters, lang::Language::English,
                     "Sorry ! But a skin name cannot contain \\ / : * ? \" < > | !"},
        Refusal_Case{Not_A_Skin_Name, skins::Windows_Rule_Words().refused_characters, lang::Language::French,
                     "D\xc3\xa9sol\xc3\xa9 ! Mais un nom de skin ne peut pas contenir \\ / : * ? \" < > | !"},
        Refusal_Case{Not_A_Skin_Name, skins::Control_Character_In("a\tb"), lang::Language::English,
                     "Sorry ! But a skin name cannot contain U+0009 !"},
        Refusal_Case{Not_A_Skin_Name, skins::Control_Character_In("a\tb"), lang::Language::French,
                     "D\xc3\xa9sol\xc3\xa9 ! Mais un nom de skin ne peut pas contenir U+0009 !"},
        Refusal_Case{Hidden_Name, skins::Hidden_Name_Start(), lang::Language::English,
                     "Sorry ! But a skin name cannot begin with \".\" !"},
        Refusal_Case{Hidden_Name, skins::Hidden_Name_Start(), lang::Language::French,
                     "D\xc3\xa9sol\xc3\xa9 ! Mais un nom de skin ne peut pas commencer par \".\" !"}));

// A control character, on every system, whatever else the name holds.
INSTANTIATE_TEST_SUITE_P(
    ControlCharacters, RefusedNameTest,
    ::testing::Values(
        Refused_Name_Case{"Gamma\tTab", "D\xc3\xa9sol\xc3\xa9 ! Mais un nom de skin ne peut pas contenir U+0009 !"},
        Refused_Name_Case{"Two\nLines", "D\xc3\xa9sol\xc3\xa9 ! Mais un nom de skin ne peut pas contenir U+000A !"},
        Refused_Name_Case{"\x1b[1mGamma",
                          "D\xc3\xa9sol\xc3\xa9 ! Mais un nom de skin ne peut pas contenir U+001B !"},
        Refused_Name_Case{"Del\x7f", "D\xc3\xa9sol\xc3\xa9 ! Mais un nom de skin ne peut pas contenir U+007F !"}));

TEST_F(SaveTest, ConfirmedSaveWritesTheMixAndSelectsItInBothPickers)
{
    Click_Item(window.Form().Bottom_List, 1); // bottom: Beta; top stays Alpha
    Type_Name(QStringLiteral("  Gamma "));
    fixture.answers = {Answer_Yes};
    Click_Save();

    ASSERT_EQ(fixture.messages.size(), 1u);
    EXPECT_EQ(fixture.messages[0].prompt, QStringLiteral("Enregistrer sous Gamma ?"));
    EXPECT_EQ(fixture.messages[0].title, QStringLiteral("Confirmation"));
    EXPECT_EQ(fixture.messages[0].style, Confirmation_Style);

    EXPECT_EQ(Read_File(Skins_Path("Gamma1.bmp")), Read_File(Skins_Path("Alpha1.bmp")));
    EXPECT_EQ(Read_File(Skins_Path("Gamma2.bmp")), Read_File(Skins_Path("Beta2.bmp")));
    EXPECT_EQ(Read_File(Skins_Path("Gamma3.bmp")), Read_File(Skins_Path("Beta3.bmp")));
    EXPECT_EQ(Read_File(Skins_Path("Gamma.ini")), "[beta]\r\n");
    EXPECT_EQ(Read_File(Skins_Path("Gamma.msk")), "T1 alpha\r\nB2 beta\r\n");
    EXPECT_FALSE(fs::exists(Skins_Path("  Gamma 1.bmp")));

    for (QListView *list : {window.Form().Top_List, window.Form().Bottom_List}) {
        ASSERT_EQ(Count(list), 3);
        ASSERT_GE(Row(list), 0);
        EXPECT_EQ(Item(list, Row(list)), QStringLiteral("Gamma"));
    }
    EXPECT_EQ(window.Form().Top_Name_Label->text(), QStringLiteral("Gamma"));
    EXPECT_EQ(window.Form().Bottom_Name_Label->text(), QStringLiteral("Gamma"));
    EXPECT_EQ(window.Form().Top_Preview->Picture().toImage().pixelColor(0, 0), Alpha.top);
    EXPECT_EQ(window.Form().Bottom_Preview->Picture().toImage().pixelColor(0, 0), Beta.bottom);
    EXPECT_EQ(window.Form().Name_Field->text(), QStringLiteral("  Gamma ")); // a save keeps the field
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// What the window shows each time it is painted during a save.
class Paints_During_Save : public QObject
{
public:
    Paints_During_Save(QWidget &window, std::string skins) : skins_(std::move(skins))
    {
        window.installEventFilter(this);
    }

    // For each paint: "ini" when the new .ini is there, "msk" when the new
    // .msk is, "busy" under the hourglass.
    std::vector<std::string> paints;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            std::string seen;
            seen += fs::exists(skins_ + "/Gamma.ini") ? "ini" : "-";
            seen += fs::exists(skins_ + "/Gamma.msk") ? " msk" : " -";
            seen += QApplication::overrideCursor() ? " busy" : " -";
            paints.push_back(seen);
        }
        return false;
    }

private:
    std::string skins_;
};

// The one moment a save lets the window paint: under the hourglass, once
// the pictures and the .ini are copied and before the .msk is merged.
TEST_F(SaveTest, TheWindowPaintsBetweenTheCopiesAndTheMerge)
{
    Type_Name(QStringLiteral("Gamma"));
    fixture.answers = {Answer_Yes};
    const Paints_During_Save recorder(window, fixture.Skins_Directory());
    Click_Save();

    EXPECT_EQ(std::count(recorder.paints.begin(), recorder.paints.end(), "ini - busy"), 1);
    EXPECT_TRUE(fs::exists(Skins_Path("Gamma.msk")));
}

TEST_F(SaveTest, SecondSaveUnderTheSameNameIsRefused)
{
    Type_Name(QStringLiteral("Gamma"));
    fixture.answers = {Answer_Yes, Answer_Yes};
    Click_Save();
    const std::set<std::string> after_first = Entries_Below(fixture.Skins_Directory());
    Click_Save();

    ASSERT_EQ(fixture.messages.size(), 3u);
    EXPECT_EQ(fixture.messages[2].prompt, QStringLiteral("Désolé ! Mais ce skin existe déjà !"));
    EXPECT_EQ(fixture.messages[2].title, QString());
    EXPECT_EQ(fixture.messages[2].style, Refusal_Style);
    EXPECT_EQ(Entries_Below(fixture.Skins_Directory()), after_first);
    EXPECT_EQ(fixture.unexpected_messages, 0);
}

TEST_F(SaveTest, NoTouchesNothingAndHandsTheTrimmedNameBackSelected)
{
    QTest::mouseClick(window.Form().Language_Button, Qt::LeftButton); // English
    window.Form().Name_Field->setText(QStringLiteral("  Mixed_001 "));
    window.Form().Top_List->setFocus();
    const std::set<std::string> before = Entries_Below(fixture.Skins_Directory());
    fixture.answers = {Answer_No};
    Click_Save();

    ASSERT_EQ(fixture.messages.size(), 1u);
    EXPECT_EQ(fixture.messages[0].prompt, QStringLiteral("Save new skin as Mixed_001 ?"));
    EXPECT_EQ(Entries_Below(fixture.Skins_Directory()), before);
    EXPECT_TRUE(window.Form().Name_Field->hasFocus());
    EXPECT_EQ(window.Form().Name_Field->text(), QStringLiteral("Mixed_001"));
    EXPECT_EQ(window.Form().Name_Field->selectedText(), QStringLiteral("Mixed_001"));
    EXPECT_EQ(Row(window.Form().Top_List), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

struct Existing_File_Case {
    const char *suffix;
    bool refused;
};

void PrintTo(const Existing_File_Case &c, std::ostream *out)
{
    *out << c.suffix;
}

class ExistingFileTest : public SaveTest, public ::testing::WithParamInterface<Existing_File_Case>
{
};

// Only the pictures of a skin make its name taken; an .ini or .msk left
// behind under the name is replaced or written into by the save.
TEST_P(ExistingFileTest, PicturesRefuseTheNameOtherFilesDoNot)
{
    const std::string existing = Skins_Path(std::string("Gamma") + GetParam().suffix);
    std::ofstream(existing, std::ios::binary) << "old";
    const std::set<std::string> before = Entries_Below(fixture.Skins_Directory());
    Type_Name(QStringLiteral("Gamma"));
    fixture.answers = {Answer_Yes};
    Click_Save();

    if (GetParam().refused) {
        ASSERT_EQ(fixture.messages.size(), 2u);
        EXPECT_EQ(fixture.messages[1].prompt, Message_Text("Sorry ! But this skin already exist !"));
        EXPECT_EQ(fixture.messages[1].style, Refusal_Style);
        EXPECT_EQ(Entries_Below(fixture.Skins_Directory()), before);
        EXPECT_EQ(Read_File(existing), "old");
    } else {
        EXPECT_EQ(fixture.messages.size(), 1u);
        EXPECT_TRUE(fs::exists(Skins_Path("Gamma2.bmp")));
        EXPECT_EQ(Item(window.Form().Top_List, Row(window.Form().Top_List)), QStringLiteral("Gamma"));
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Suffixes, ExistingFileTest,
                         ::testing::Values(Existing_File_Case{"1.bmp", true}, Existing_File_Case{"2.bmp", true},
                                           Existing_File_Case{"3.bmp", true}, Existing_File_Case{".ini", false},
                                           Existing_File_Case{".msk", false}));

TEST_F(SaveTest, ExistingIniIsReplacedAndExistingMskRewritten)
{
    std::ofstream(Skins_Path("Gamma.ini"), std::ios::binary) << "old ini";
    std::ofstream(Skins_Path("Gamma.msk"), std::ios::binary) << "Told\r\n";
    Type_Name(QStringLiteral("Gamma"));
    fixture.answers = {Answer_Yes};
    Click_Save();

    EXPECT_EQ(Read_File(Skins_Path("Gamma.ini")), "[alpha]\r\n");
    EXPECT_EQ(Read_File(Skins_Path("Gamma.msk")), "T1 alpha\r\nB1 alpha\r\n");
}

TEST_F(SaveTest, NameWithASeparatorIsRefusedBeforeAnyFileIsTouched)
{
    fs::create_directory(Skins_Path("sub"));
    const std::set<std::string> before = Entries_Below(fixture.Skins_Directory());
    const std::set<std::string> program_before = Entries_Below(fixture.Program_Directory());
    for (const char *name : {"sub/Gamma", "../Gamma", "/tmp/Gamma"}) {
        SCOPED_TRACE(name);
        fixture.messages.clear();
        window.Form().Name_Field->setText(QString::fromUtf8(name));
        fixture.answers = {Answer_Yes};
        Click_Save();

        ASSERT_EQ(fixture.messages.size(), 2u);
        const QString refused = QString::fromStdString(skins::Skin_Name_Rule_Words().refused_characters);
        EXPECT_EQ(fixture.messages[1].prompt, ui::save_messages::Not_A_Skin_Name(refused).text);
        EXPECT_EQ(fixture.messages[1].title, QString());
        EXPECT_EQ(fixture.messages[1].style, Refusal_Style);
        EXPECT_EQ(Entries_Below(fixture.Program_Directory()), program_before);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_FALSE(fs::exists("/tmp/Gamma1.bmp"));
}

TEST_F(SaveTest, EmptyNameWritesTheBareSuffixesAndSelectsTheEmptyEntry)
{
    window.Form().Name_Field->setText(QStringLiteral("   "));
    fixture.answers = {Answer_Yes};
    Click_Save();

    ASSERT_EQ(fixture.messages.size(), 1u);
    EXPECT_EQ(fixture.messages[0].prompt, Message_Text("Save new skin as %1 ?").arg(QString()));
    for (const char *file : {"1.bmp", "2.bmp", "3.bmp", ".ini", ".msk"})
        EXPECT_TRUE(fs::exists(Skins_Path(file))) << file;
    for (QListView *list : {window.Form().Top_List, window.Form().Bottom_List}) {
        ASSERT_GE(Row(list), 0);
        EXPECT_EQ(Item(list, Row(list)), QString());
    }
    EXPECT_EQ(window.Form().Top_Name_Label->text(), QString());
}

// Items are compared with their spaces trimmed, and the first match wins:
// the skin "Gamma " (listed before "Gamma") is the one selected.
TEST_F(SaveTest, FirstItemMatchingTheTrimmedNameIsSelected)
{
    Write_Skin(fixture.Skins_Directory(), {"Gamma ", Qt::black, Qt::black, Qt::black, "", ""});
    window.Session().Reload_Catalogue();
    Type_Name(QStringLiteral("Gamma"));
    fixture.answers = {Answer_Yes};
    Click_Save();

    for (QListView *list : {window.Form().Top_List, window.Form().Bottom_List}) {
        ASSERT_EQ(Count(list), 4);
        EXPECT_EQ(Item(list, 3), QStringLiteral("Gamma"));
        EXPECT_EQ(Row(list), 2);
        EXPECT_EQ(Item(list, Row(list)), QStringLiteral("Gamma "));
    }
    EXPECT_EQ(window.Form().Bottom_Name_Label->text(), QStringLiteral("Gamma "));
}

// A click or a key that arrives while a save runs waits until the save is
// over: no second save, picker change or directory change starts inside it.
struct Input_Case {
    const char *label;
    QWidget *(*target)(ui::Skinner &window);
    bool key; // a Space key pressed on the target; else a click in its middle
};

void PrintTo(const Input_Case &c, std::ostream *out)
{
    *out << c.label;
}

// Notes, when the first input event posted to a target arrives, whether the
// save is over by then: its last file written and the hourglass gone.
class Arrival_Watch : public QObject
{
public:
    Arrival_Watch(QWidget *target, std::string last_file) : last_file_(std::move(last_file))
    {
        target->installEventFilter(this);
    }
    bool posted = false;
    bool arrived = false;
    bool save_over_then = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const bool input = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress;
        if (input && posted && !arrived) {
            arrived = true;
            save_over_then = Read_File(last_file_).has_value() && QApplication::overrideCursor() == nullptr;
        }
        return false;
    }

private:
    std::string last_file_;
};

void Post_Input(QWidget *target, bool key)
{
    if (key) {
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " "));
        return;
    }
    const QPointF middle = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(middle);
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, middle, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

class InputDuringSaveTest : public SaveTest, public ::testing::WithParamInterface<Input_Case>
{
};

TEST_P(InputDuringSaveTest, WaitsUntilTheSaveIsOver)
{
    QWidget *target = GetParam().target(window);
    Arrival_Watch watch(target, Skins_Path("Gamma.msk"));
    Type_Name(QStringLiteral("Gamma"));
    // The input comes as the question is answered: it waits in the queue
    // while the save runs. A second save is answered No.
    fixture.answers = {QMessageBox::Yes, QMessageBox::No};
    const auto answer = fixture.Surroundings().show_message;
    fixture.Surroundings().show_message = [&](QWidget *parent, const ui::message_boxes::Box &box) {
        if (!watch.posted) {
            Post_Input(target, GetParam().key);
            watch.posted = true;
        }
        return answer(parent, box);
    };
    Click_Save();
    QCoreApplication::processEvents();

    EXPECT_TRUE(watch.arrived);
    EXPECT_TRUE(watch.save_over_then) << "the input was handled inside the save";
    EXPECT_EQ(Read_File(Skins_Path("Gamma.msk")), "T1 alpha\r\nB1 alpha\r\n");
    EXPECT_EQ(fixture.unexpected_messages, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, InputDuringSaveTest,
    ::testing::Values(
        Input_Case{"SecondSaveClick", [](ui::Skinner &w) -> QWidget * { return w.Form().Save_Button; }, false},
        Input_Case{"PickerClick", [](ui::Skinner &w) -> QWidget * { return w.Form().Top_List->viewport(); }, false},
        Input_Case{"DirectoryButtonKey", [](ui::Skinner &w) -> QWidget * { return w.Form().Directory_Button; },
                   true},
        Input_Case{"LanguageKey", [](ui::Skinner &w) -> QWidget * { return w.Form().Language_Button; }, true}),
    [](const auto &info) { return std::string(info.param.label); });

// Every write fails: the skins directory is gone.
TEST_F(FailingWritesTest, DirectoryRemovedSaysNoFileWasWrittenAndDropsTheHourglass)
{
    fs::remove_all(fixture.Skins_Directory());
    Expect_The_Save_Writes_Nothing();
}

struct Partial_Case {
    lang::Language language;
    const char *intro;
    const char *reason; // of a file name taken by a directory
};

class PartialSaveTest : public SaveTest, public ::testing::WithParamInterface<Partial_Case>
{
};

// The new .msk name is taken by a directory: the pictures and the .ini are
// written, the merge cannot write. The lists show the new skin before the
// message names the file not written, in the window's language.
TEST_P(PartialSaveTest, NamesTheFileNotWrittenOnceTheListsShowTheNewSkin)
{
    if (window.Session().Language() != GetParam().language)
        window.Switch_Language();
    fs::create_directory(Skins_Path("Gamma.msk"));
    window.Form().Name_Field->setText(QStringLiteral("Gamma"));
    fixture.answers = {Answer_Yes};
    QString selected_when_said;
    bool hourglass_when_said = true;
    const auto record = fixture.Surroundings().show_message;
    fixture.Surroundings().show_message = [&](QWidget *box_window, const ui::message_boxes::Box &box) {
        selected_when_said = window.Form().Top_Name_Label->text() + "/" + window.Form().Bottom_Name_Label->text();
        hourglass_when_said = QApplication::overrideCursor() != nullptr;
        return record(box_window, box);
    };
    Click_Save();

    ASSERT_EQ(fixture.messages.size(), 2u);
    // Then the system's text of the error, in the same language. Both passes
    // of the merge fail on the file; it is named once.
    EXPECT_EQ(fixture.messages[1].prompt,
              QString::fromUtf8(GetParam().intro) + "\nGamma.msk : " + QString::fromUtf8(GetParam().reason));
    EXPECT_EQ(fixture.messages[1].style, Refusal_Style);
    EXPECT_EQ(selected_when_said, QStringLiteral("Gamma/Gamma"));
    EXPECT_FALSE(hourglass_when_said);
    EXPECT_EQ(Read_File(Skins_Path("Gamma1.bmp")), Read_File(Skins_Path("Alpha1.bmp")));
    EXPECT_TRUE(fs::is_directory(Skins_Path("Gamma.msk")));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PartialSaveTest,
    ::testing::Values(Partial_Case{lang::Language::English,
                                   "The new skin could not be written whole:", "Is a directory"},
                      Partial_Case{lang::Language::French,
                                   "Le nouveau skin n'a pas pu \xC3\xAA"
                                   "tre \xC3\xA9"
                                   "crit en entier :",
                                   "Est un dossier"}));

struct In_Part_Case {
    lang::Language language;
    const char *said;
};

class MskInPartTest : public SaveTest, public ::testing::WithParamInterface<In_Part_Case>
{
};

// A top skin without a .msk: the new .msk holds the bottom's lines alone,
// and the report says it was written in part, and without what.
TEST_P(MskInPartTest, SaysTheMskWasWrittenInPartWithoutTheTopLines)
{
    if (window.Session().Language() != GetParam().language)
        window.Switch_Language();
    fs::remove(Skins_Path("Alpha.msk"));
    Click_Item(window.Form().Bottom_List, 1); // bottom: Beta; top stays Alpha
    window.Form().Name_Field->setText(QStringLiteral("Gamma"));
    fixture.answers = {Answer_Yes};
    Click_Save();

    ASSERT_EQ(fixture.messages.size(), 2u);
    EXPECT_EQ(fixture.messages[1].prompt, Message_Text("The new skin could not be written whole:")
                                              + "\nGamma.msk : " + QString::fromUtf8(GetParam().said));
    EXPECT_EQ(Read_File(Skins_Path("Gamma.msk")), "B2 beta\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MskInPartTest,
    ::testing::Values(In_Part_Case{lang::Language::English,
                                   "written in part, without the lines of Alpha.msk: No such file or directory"},
                      In_Part_Case{lang::Language::French,
                                   "\xC3\xA9"
                                   "crit en partie, sans les lignes de Alpha.msk : Aucun fichier ou "
                                   "dossier de ce type"}));

INSTANTIATE_TEST_SUITE_P(Causes, BlockedNameTest,
                         ::testing::Values(Blocked_Case{
                             lang::Language::English,
                             [](const std::string &picture) { fs::create_directory(picture); }, "Is a directory"}));

// A name too long for the file system cannot be looked up: it is refused
// before anything is written, with the system's reason.
TEST_F(SaveTest, ANameTooLongIsRefusedWithItsReason)
{
    if (window.Session().Language() != lang::Language::English)
        window.Switch_Language();
    const QString name(300, QLatin1Char('n'));
    const std::set<std::string> before = Entries_Below(fixture.Skins_Directory());
    window.Form().Name_Field->setText(name);
    fixture.answers = {Answer_Yes};
    Click_Save();

    ASSERT_EQ(fixture.messages.size(), 2u);
    EXPECT_EQ(fixture.messages[1].prompt, Message_Text("Sorry ! But this skin name cannot be used:\n%1 : %2")
                                              .arg(name + "1.bmp", "File name too long"));
    EXPECT_EQ(Entries_Below(fixture.Skins_Directory()), before);
}

// ------------------------------------------------------------ name field focus

enum class Focus_Way { Mouse, Tab, Code };

void PrintTo(Focus_Way way, std::ostream *out)
{
    *out << (way == Focus_Way::Mouse ? "mouse" : way == Focus_Way::Tab ? "Tab" : "code");
}

class FocusTest : public SaveTest, public ::testing::WithParamInterface<Focus_Way>
{
};

// The focus stop before the name field, in tab order.
QWidget *Stop_Before(QWidget *field)
{
    QWidget *stop = field->previousInFocusChain();
    while (stop != field && !((stop->focusPolicy() & Qt::TabFocus) && stop->isVisible() && stop->isEnabled()))
        stop = stop->previousInFocusChain();
    return stop;
}

TEST_P(FocusTest, NameFieldGetsTrimmedAndSelectedWhole)
{
    window.Form().Name_Field->setText(QStringLiteral("  Mixed_001 "));
    QWidget *before = Stop_Before(window.Form().Name_Field);
    before->setFocus();
    switch (GetParam()) {
    case Focus_Way::Mouse:
        QTest::mouseClick(window.Form().Name_Field, Qt::LeftButton, {}, window.Form().Name_Field->rect().center());
        break;
    case Focus_Way::Tab:
        QTest::keyClick(before, Qt::Key_Tab);
        break;
    case Focus_Way::Code:
        window.Form().Name_Field->setFocus();
        break;
    }
    ASSERT_TRUE(window.Form().Name_Field->hasFocus());
    EXPECT_EQ(window.Form().Name_Field->text(), QStringLiteral("Mixed_001"));
    EXPECT_EQ(window.Form().Name_Field->selectedText(), QStringLiteral("Mixed_001"));
}

INSTANTIATE_TEST_SUITE_P(Ways, FocusTest, ::testing::Values(Focus_Way::Mouse, Focus_Way::Tab, Focus_Way::Code));

TEST_F(SaveTest, TypingAfterTheFocusReplacesTheName)
{
    Type_Name(QStringLiteral("New"));
    EXPECT_EQ(window.Form().Name_Field->text(), QStringLiteral("New"));
}

TEST_F(SaveTest, FocusLeavesControlsWithoutTextAlone)
{
    window.Form().Top_List->setFocus();
    window.Trim_And_Select_Field();
    EXPECT_EQ(Row(window.Form().Top_List), 0);
    EXPECT_EQ(window.Form().Name_Field->text(), QStringLiteral("Mixed_001"));
}

TEST(Pointer, NormalCursorClearsTheHourglassHoweverOftenBusyCursorRan)
{
    Skin_Window fixture({Alpha});
    ui::Skinner &window = fixture.Window();
    window.Busy_Cursor();
    window.Busy_Cursor();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    window.Normal_Cursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    window.Normal_Cursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// ------------------------------------------------------------ real message boxes

// Runs `act` on the message box as soon as it shows.
void When_Box_Shows(std::function<void(QMessageBox *)> act)
{
    QTimer::singleShot(0, [act] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
                act(box);
                return;
            }
        }
        ADD_FAILURE() << "no message box showed";
    });
}

TEST(MessageBoxes, ConfirmationAsksYesOrNoWithNoAsTheDefault)
{
    QWidget parent;
    When_Box_Shows([](QMessageBox *box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Confirmation"));
        EXPECT_EQ(box->text(), QStringLiteral("Save <b>x</b> ?"));
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        box->defaultButton()->click();
    });
    EXPECT_EQ(ui::message_boxes::Show(&parent, ui::message_boxes::Question(QStringLiteral("Confirmation"),
                                                                           QStringLiteral("Save <b>x</b> ?"))),
              Answer_No);
}

struct Answer_Case {
    const char *how;
    QMessageBox::StandardButton expected;
};

void PrintTo(const Answer_Case &c, std::ostream *out)
{
    *out << c.how;
}

class ConfirmationAnswerTest : public ::testing::TestWithParam<Answer_Case>
{
};

TEST_P(ConfirmationAnswerTest, AnswersAsTheUserDid)
{
    const std::string how = GetParam().how;
    When_Box_Shows([how](QMessageBox *box) {
        if (how == "Yes")
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        else if (how == "No")
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        else if (how == "Enter")
            QTest::keyClick(box, Qt::Key_Return);
        else if (how == "Escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });
    EXPECT_EQ(ui::message_boxes::Show(nullptr, ui::message_boxes::Question(QStringLiteral("Confirmation"),
                                                                           QStringLiteral("?"))),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Ways, ConfirmationAnswerTest,
                         ::testing::Values(Answer_Case{"Yes", Answer_Yes}, Answer_Case{"No", Answer_No},
                                           Answer_Case{"Enter", Answer_No}, Answer_Case{"Escape", Answer_No},
                                           Answer_Case{"Close", Answer_No}));

TEST(MessageBoxes, RefusalWithoutTitleShowsTheProgramName)
{
    const QString name = QApplication::applicationName();
    QApplication::setApplicationName(QStringLiteral("Quarvel"));
    When_Box_Shows([](QMessageBox *box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Quarvel"));
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(ui::message_boxes::Show(nullptr, ui::message_boxes::Warning(QStringLiteral("Sorry"))),
              QMessageBox::Ok);
    QApplication::setApplicationName(name);
}

// The window shows its real box unless told otherwise: Enter there answers
// No, so nothing is written, and the name field has the focus, its name
// trimmed and selected, once the window is active again.
TEST(SaveWithRealBox, EnterOnTheQuestionWritesNothing)
{
    Skin_Window fixture({Alpha, Beta});
    ui::Skinner &window = fixture.Window();
    fixture.Surroundings().show_message = nullptr;
    window.Form().Name_Field->setText(QStringLiteral(" Mixed_001  "));
    const std::set<std::string> before = Entries_Below(fixture.Skins_Directory());
    When_Box_Shows([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); });
    QTest::mouseClick(window.Form().Save_Button, Qt::LeftButton);
    EXPECT_EQ(Entries_Below(fixture.Skins_Directory()), before);

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(window.Form().Name_Field->hasFocus());
    EXPECT_EQ(window.Form().Name_Field->selectedText(), QStringLiteral("Mixed_001"));
}

} // namespace
