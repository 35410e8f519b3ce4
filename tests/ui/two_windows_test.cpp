// Two copies of the program open at once on one program directory: one
// settings file, one skins directory. Each sees the other's new skin once
// it lists the directory again, and closing them in either order leaves the
// settings file wholly the one closed last.
#include <memory>
#include <set>
#include <string>

#include <QLineEdit>
#include <QListView>
#include <QStringList>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "lang/language.h"
#include "settings/settings.h"
#include "support/qt_printers.h"
#include "support/skin_window.h"
#include "support/test_files.h"
#include "support/list_views.h"
#include "ui/message_boxes.h"
#include "ui/widgets/picture_button.h"
#include "ui_skinner.h"

namespace {

using namespace test_support;
constexpr QMessageBox::StandardButton Answer_Yes = QMessageBox::Yes;

const Tiny_Skin Alpha{"Alpha",           QColor(200, 0, 0), QColor(0, 200, 0),
                      QColor(0, 0, 200), "[alpha]\r\n",     "T1 alpha\r\nB1 alpha\r\n"};
const Tiny_Skin Beta{"Beta",       QColor(250, 250, 0),     QColor(0, 250, 250), QColor(250, 0, 250),
                     "[beta]\r\n", "T2 beta\r\nB2 beta\r\n"};

class TwoWindows : public ::testing::Test
{
protected:
    TwoWindows() : second(std::make_unique<ui::Skinner>(fixture.Program_Directory(), fixture.Surroundings()))
    {
        second->Start();
        second->show();
    }

    // A save through the window, confirmed.
    void Save(ui::Skinner &window, const QString &name)
    {
        window.Form().Name_Field->setText(name);
        fixture.answers.push_back(Answer_Yes);
        QTest::mouseClick(window.Form().Save_Button, Qt::LeftButton);
    }

    void Close(ui::Skinner &window)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(window.windowHandle()->close());
    }

    Skin_Window fixture{{Alpha, Beta}};
    ui::Skinner &first = fixture.Window();
    std::unique_ptr<ui::Skinner> second;
};

TEST_F(TwoWindows, EachListsTheOthersNewSkinOnceItListsAgain)
{
    Save(first, QStringLiteral("Gamma"));
    Save(*second, QStringLiteral("Delta"));
    ASSERT_TRUE(Read_File(fixture.Skins_Directory() + "/Gamma.msk"));
    ASSERT_TRUE(Read_File(fixture.Skins_Directory() + "/Delta.msk"));
    first.Session().Reload_Catalogue();
    second->Session().Reload_Catalogue();

    const QStringList all{"Alpha", "Beta", "Delta", "Gamma"};
    for (ui::Skinner *window : {&first, second.get()}) {
        EXPECT_EQ(Items(window->Form().Top_List), all);
        EXPECT_EQ(Items(window->Form().Bottom_List), all);
    }
    // The name one window took is refused in the other.
    Save(*second, QStringLiteral("Gamma"));
    ASSERT_FALSE(fixture.messages.empty());
    EXPECT_EQ(fixture.messages.back().prompt, QStringLiteral("Désolé ! Mais ce skin existe déjà !"));
    EXPECT_EQ(fixture.unexpected_messages, 0);
}

// The first window in English, the second in French; the one closed last
// gives the whole settings file, with no temporary left beside it.
TEST_F(TwoWindows, ClosingInEitherOrderLeavesTheSettingsOfTheLastWhole)
{
    const std::string settings_path = settings::Settings_Path(fixture.Program_Directory());
    const std::set<std::string> program_entries = Entries_Below(fixture.Program_Directory());
    QTest::mouseClick(first.Form().Language_Button, Qt::LeftButton);
    ASSERT_EQ(first.Session().Language(), lang::Language::English);
    ASSERT_EQ(second->Session().Language(), lang::Language::French);

    struct Order {
        ui::Skinner *closed_first, *closed_last;
    };
    for (const Order order : {Order{&first, second.get()}, Order{second.get(), &first}}) {
        // What the last window writes when it closes alone.
        Close(*order.closed_last);
        const std::optional<std::string> alone = Read_File(settings_path);
        ASSERT_TRUE(alone);
        order.closed_last->show();

        Close(*order.closed_first);
        Close(*order.closed_last);
        EXPECT_EQ(Read_File(settings_path), alone);
        const std::optional<settings::Settings> stored = settings::Read_Settings(settings_path);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->language, order.closed_last->Session().Language());
        std::set<std::string> expected = program_entries;
        expected.insert("quarvel.ini");
        EXPECT_EQ(Entries_Below(fixture.Program_Directory()), expected) << "a temporary was left";
        first.show();
        second->show();
    }
}

} // namespace
