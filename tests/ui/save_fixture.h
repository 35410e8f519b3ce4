// What the save suites share: two small skins in the program's skins
// directory, the window on them, and the save over a picture name that is
// taken, whose causes each suite gives for the systems it runs on.
#ifndef QUARVEL_TESTS_UI_SAVE_FIXTURE_H
#define QUARVEL_TESTS_UI_SAVE_FIXTURE_H

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "support/call_faults.h"
#include "lang/language.h"
#include "support/qt_printers.h"
#include "support/skin_window.h"
#include "support/test_files.h"
#include "support/list_views.h"
#include "support/window_messages.h"
#include "ui/widgets/picture_button.h"
#include "ui_skinner.h"

namespace save_suites {

namespace fs = std::filesystem;
using namespace test_support;
constexpr QMessageBox::StandardButton Answer_No = QMessageBox::No;
constexpr QMessageBox::StandardButton Answer_Yes = QMessageBox::Yes;

// Yes and No, question mark, No the default.
inline const Box_Style Confirmation_Style{QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                                          QMessageBox::No};
// OK, exclamation mark.
inline const Box_Style Refusal_Style{QMessageBox::Warning, QMessageBox::Ok, QMessageBox::NoButton};

inline const Tiny_Skin Alpha{"Alpha",           QColor(200, 0, 0), QColor(0, 200, 0),
                             QColor(0, 0, 200), "[alpha]\r\n",     "T1 alpha\r\nB1 alpha\r\nt1\r\n\r\n T2\r\n"};
inline const Tiny_Skin Beta{"Beta",       QColor(250, 250, 0),       QColor(0, 250, 250), QColor(250, 0, 250),
                            "[beta]\r\n", "B2 beta\r\nT3 beta\r\nb3"};

class SaveTest : public ::testing::Test
{
protected:
    SaveTest() : fixture({Alpha, Beta}), window(fixture.Window()) {}

    std::string Skins_Path(const std::string &file) const { return fixture.Skins_Directory() + "/" + file; }

    void Click_Item(QListView *list, int row)
    {
        const QRect item = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    }

    // Clicks into the name field, which selects its text, and types over it.
    void Type_Name(const QString &name)
    {
        QTest::mouseClick(window.Form().Name_Field, Qt::LeftButton);
        QTest::keyClicks(window.Form().Name_Field, name);
    }

    void Click_Save() { QTest::mouseClick(window.Form().Save_Button, Qt::LeftButton); }

    Skin_Window fixture;
    ui::Skinner &window;
};

class FailingWritesTest : public SaveTest
{
protected:
    // Whatever makes every write fail, the save runs to its end, the pointer
    // comes back and one message names every file of the new skin.
    void Expect_The_Save_Writes_Nothing()
    {
        const QString name = QStringLiteral("Gamma");
        const std::set<std::string> before = Entries_Below(fixture.Program_Directory());
        window.Form().Name_Field->setText(name);
        fixture.answers = {Answer_Yes};
        Click_Save();

        ASSERT_EQ(fixture.messages.size(), 2u);
        const QString said = fixture.messages[1].prompt;
        EXPECT_EQ(fixture.messages[1].style, Refusal_Style);
        EXPECT_TRUE(said.startsWith(Message_Text("The new skin could not be written whole:"))) << said.toStdString();
        for (const char *suffix : {"1.bmp", "2.bmp", "3.bmp", ".ini", ".msk"})
            EXPECT_TRUE(said.contains("\n" + name + QLatin1String(suffix))) << suffix;
        EXPECT_EQ(Entries_Below(fixture.Program_Directory()), before);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(fixture.unexpected_messages, 0);
    }
};

struct Blocked_Case {
    lang::Language language;
    std::function<void(const std::string &picture)> block;
    const char *said; // after the file's name and " : "
};

class BlockedNameTest : public SaveTest, public ::testing::WithParamInterface<Blocked_Case>
{
};

// A picture name taken by something that is no readable picture holds the
// name too: nothing is written, and the message says which file and why.
TEST_P(BlockedNameTest, NothingIsWrittenAndTheFileIsNamedWithItsReason)
{
    if (window.Session().Language() != GetParam().language)
        window.Switch_Language();
    GetParam().block(Skins_Path("Gamma2.bmp"));
    const std::set<std::string> before = Entries_Below(fixture.Skins_Directory());
    window.Form().Name_Field->setText(QStringLiteral("Gamma"));
    fixture.answers = {Answer_Yes};
    Click_Save();
    test_support::Reset_Calls();

    ASSERT_EQ(fixture.messages.size(), 2u);
    EXPECT_EQ(fixture.messages[1].prompt,
              Message_Text("Sorry ! But this skin name cannot be used:\n%1 : %2")
                  .arg(QStringLiteral("Gamma2.bmp"), QString::fromUtf8(GetParam().said)));
    EXPECT_EQ(fixture.messages[1].style, Refusal_Style);
    EXPECT_EQ(Entries_Below(fixture.Skins_Directory()), before);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A typed name that is no skin name on this system, and the refusal it
// meets in French, the window's first language.
struct Refused_Name_Case {
    const char *typed;
    const char *said;
};

inline void PrintTo(const Refused_Name_Case &c, std::ostream *out)
{
    *out << c.said;
}

class RefusedNameTest : public SaveTest, public ::testing::WithParamInterface<Refused_Name_Case>
{
};

// The refusal says what of the name the rule refuses, and no file is touched.
TEST_P(RefusedNameTest, IsRefusedWithItsReasonBeforeAnyFileIsTouched)
{
    const std::set<std::string> before = Entries_Below(fixture.Program_Directory());
    window.Form().Name_Field->setText(QString::fromUtf8(GetParam().typed));
    fixture.answers = {Answer_Yes};
    Click_Save();

    ASSERT_EQ(fixture.messages.size(), 2u);
    EXPECT_EQ(fixture.messages[1].prompt, QString::fromUtf8(GetParam().said));
    EXPECT_EQ(fixture.messages[1].style, Refusal_Style);
    EXPECT_EQ(Entries_Below(fixture.Program_Directory()), before);
    EXPECT_EQ(Count(window.Form().Top_List), 2);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace save_suites

#endif
