// What a keyboard user and a screen reader find in the window: Tab stops
// only at controls the user sees, each with a name and a role in the
// window's language; the picture buttons are buttons that the keyboard and
// an assistive tool's action press exactly as a click does; the groups are
// named by their headings, the window is a frame, and what the user never
// sees is not read out.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QListView>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/skin_window.h"
#include "ui/groups/skin_menu.h"
#include "ui/message_boxes.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"
#include "ui_skinner.h"

namespace {

using namespace test_support;

// Every accessible interface under `node`, by the object it stands for.
void Walk(QAccessibleInterface *node, std::map<const QObject *, QAccessibleInterface *> &found, int depth = 0)
{
    if (!node || depth > 64)
        return;
    if (node->object())
        found[node->object()] = node;
    for (int i = 0; i < node->childCount(); ++i)
        Walk(node->child(i), found, depth + 1);
}

std::map<const QObject *, QAccessibleInterface *> Accessible_Tree(QWidget *window)
{
    std::map<const QObject *, QAccessibleInterface *> found;
    Walk(QAccessible::queryAccessibleInterface(window), found);
    return found;
}

std::string Name_Of(const QWidget *control)
{
    return control ? control->objectName().toStdString() : "<none>";
}

std::vector<std::string> Names_Of(const std::vector<QWidget *> &controls)
{
    std::vector<std::string> names;
    for (const QWidget *control : controls)
        names.push_back(Name_Of(control));
    return names;
}

enum class Panel { None, Chooser, About };

class Accessibility : public ::testing::Test
{
protected:
    ui::Skinner &Window() { return skins.Window(); }
    const Ui::Skinner &Controls() { return Window().Form(); }

    void Open(Panel panel)
    {
        if (panel == Panel::Chooser)
            Controls().Directory_Button->click();
        else if (panel == Panel::About)
            Controls().About_Button->click();
    }

    // The controls that Tab (or Shift+Tab) stops at, pressed from `first`
    // until the focus comes back to it.
    std::vector<QWidget *> Tab_Chain(QWidget *first, bool forward)
    {
        first->setFocus(Qt::TabFocusReason);
        std::vector<QWidget *> chain{QApplication::focusWidget()};
        for (int presses = 0; presses < 60; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                            forward ? Qt::NoModifier : Qt::ShiftModifier);
            if (QApplication::focusWidget() == chain.front())
                break;
            chain.push_back(QApplication::focusWidget());
        }
        return chain;
    }

    // The user sees the control where it stands: it shows, lies wholly
    // inside the window, and a click on its middle reaches it.
    void Expect_Seen(QWidget *control, const char *panel)
    {
        ASSERT_NE(control, nullptr) << panel;
        EXPECT_TRUE(control->isVisible()) << panel << ": " << Name_Of(control);
        const QRect place(control->mapTo(&Window(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(Window().rect().contains(place)) << panel << ": " << Name_Of(control);
        const QWidget *hit = Window().childAt(place.center());
        EXPECT_TRUE(hit == control || control->isAncestorOf(hit))
            << panel << ": " << Name_Of(control) << " lies under " << Name_Of(hit);
    }

    Skin_Window skins{
        {{"Alpha", Qt::red, Qt::blue, Qt::green, "", ""}, {"Beta", Qt::yellow, Qt::cyan, Qt::gray, "", ""}}};
};

// --- Tab order --------------------------------------------------------------

struct Chain_Case {
    const char *name;
    Panel panel;
    std::vector<std::string> stops; // in tab order
};

class TabChain : public Accessibility, public ::testing::WithParamInterface<Chain_Case>
{
};

// Forward and back, Tab goes round the controls the user sees, in the tab
// order of the form; whatever an open panel covers is passed.
TEST_P(TabChain, StopsOnlyAtControlsTheUserSeesInTabOrder)
{
    Open(GetParam().panel);
    QWidget *first = Window().findChild<QWidget *>(QString::fromStdString(GetParam().stops.front()));
    ASSERT_NE(first, nullptr);

    const std::vector<QWidget *> forward = Tab_Chain(first, true);
    EXPECT_EQ(Names_Of(forward), GetParam().stops);
    for (QWidget *stop : forward)
        Expect_Seen(stop, GetParam().name);

    std::vector<std::string> backward{GetParam().stops.front()};
    backward.insert(backward.end(), GetParam().stops.rbegin(), GetParam().stops.rend() - 1);
    EXPECT_EQ(Names_Of(Tab_Chain(first, false)), backward);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, TabChain,
    ::testing::Values(Chain_Case{"NoPanel",
                                 Panel::None,
                                 {"Top_Next_Button", "Top_Prior_Button", "Top_List", "Bottom_Next_Button",
                                  "Bottom_Prior_Button", "Bottom_List", "Directory_Button", "Name_Field",
                                  "Save_Button", "About_Button", "Full_Height_Option", "Link_Button",
                                  "Language_Button"}},
                      Chain_Case{"Chooser",
                                 Panel::Chooser,
                                 {"Directory_Button", "About_Button", "Drive_Box", "Directory_List",
                                  "Directory_Ok_Button", "Directory_Cancel_Button", "Language_Button"}},
                      Chain_Case{"About",
                                 Panel::About,
                                 {"Directory_Button", "About_Close_Button", "About_Button", "Language_Button"}}),
    [](const auto &info) { return std::string(info.param.name); });

// --- Names and roles --------------------------------------------------------

// In either language and with either panel open, every Tab stop is in the
// accessible tree with a name and the role of what it is.
TEST_F(Accessibility, EveryTabStopHasANameAndARoleInBothLanguages)
{
    for (int language = 0; language < 2; ++language) {
        const char *said = Window().Session().Language_Code() == "FR" ? "French" : "English";
        for (Panel panel : {Panel::None, Panel::Chooser, Panel::About}) {
            Open(panel);
            const auto tree = Accessible_Tree(&Window());
            for (QWidget *stop : Tab_Chain(Controls().Language_Button, true)) {
                const auto found = tree.find(stop);
                ASSERT_NE(found, tree.end()) << said << ": " << Name_Of(stop) << " is not in the tree";
                QAccessibleInterface *node = found->second;
                EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty())
                    << said << ": " << Name_Of(stop) << " has no name";
                EXPECT_NE(node->role(), QAccessible::Client) << said << ": " << Name_Of(stop);
                EXPECT_NE(node->role(), QAccessible::NoRole) << said << ": " << Name_Of(stop);
                EXPECT_TRUE(node->state().focusable) << said << ": " << Name_Of(stop);
            }
            Open(panel); // closes it again
        }
        Window().Switch_Language();
    }
}

// What a screen reader says of each control is the form's English, or its
// translation while the window speaks French.
TEST_F(Accessibility, NamesAndDescriptionsFollowTheLanguageSwitch)
{
    struct Said {
        QWidget *control;
        QString name;
        QString description;
    };
    ASSERT_EQ(Window().Session().Language(), lang::Language::French);
    Window().Switch_Language();
    std::vector<Said> english;
    for (QWidget *control : Window().findChildren<QWidget *>()) {
        if (!control->accessibleName().isEmpty() || !control->accessibleDescription().isEmpty())
            english.push_back({control, control->accessibleName(), control->accessibleDescription()});
    }
    ASSERT_FALSE(english.empty());
    for (lang::Language language : {lang::Language::French, lang::Language::English, lang::Language::French}) {
        Controls().Language_Button->click();
        ASSERT_EQ(Window().Session().Language(), language);
        const auto tree = Accessible_Tree(&Window());
        for (const Said &said : english) {
            const auto found = tree.find(said.control);
            ASSERT_NE(found, tree.end()) << Name_Of(said.control);
            // A control of no name of its own is named by its caption.
            if (!said.name.isEmpty()) {
                EXPECT_EQ(found->second->text(QAccessible::Name),
                          QCoreApplication::translate("Skinner", said.name.toUtf8().constData()))
                    << Name_Of(said.control);
            }
            EXPECT_EQ(found->second->text(QAccessible::Description),
                      QCoreApplication::translate("Skinner", said.description.toUtf8().constData()))
                << Name_Of(said.control);
        }
        const QString preview = tree.at(Controls().Preview)->text(QAccessible::Name);
        EXPECT_EQ(preview,
                  language == lang::Language::French ? QString::fromUtf8("Aperçu") : QStringLiteral("Preview"));
    }
}

// Each picture button is a push button (the padlock a check box, as Qt
// shows a button that stays pressed) with the action that presses it, and
// says what it does.
TEST_F(Accessibility, PictureButtonsAreButtonsWithAPressActionAndADescription)
{
    const QList<ui::Picture_Button *> buttons = Window().findChildren<ui::Picture_Button *>();
    ASSERT_FALSE(buttons.isEmpty());
    for (ui::Picture_Button *button : buttons) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(node, nullptr) << Name_Of(button);
        const bool checkable = button->isCheckable();
        EXPECT_EQ(node->role(), checkable ? QAccessible::CheckBox : QAccessible::Button) << Name_Of(button);
        ASSERT_NE(node->actionInterface(), nullptr) << Name_Of(button);
        EXPECT_TRUE(node->actionInterface()->actionNames().contains(
            checkable ? QAccessibleActionInterface::toggleAction() : QAccessibleActionInterface::pressAction()))
            << Name_Of(button);
        EXPECT_FALSE(node->text(QAccessible::Description).isEmpty()) << Name_Of(button);
    }
    QAccessibleInterface *padlock = QAccessible::queryAccessibleInterface(Controls().Link_Button);
    EXPECT_TRUE(padlock->state().checkable);
    EXPECT_FALSE(padlock->state().checked);
    Window().Session().Toggle_Link();
    EXPECT_TRUE(padlock->state().checked);
}

// The window is a frame named by its title; each framed group is named by
// its heading.
TEST_F(Accessibility, WindowIsAFrameAndGroupsAreNamedByTheirHeadings)
{
    const std::vector<std::pair<QWidget *, const ui::Label *>> groups{
        {Controls().Height_Group, Controls().Height_Heading},
        {Controls().Top_Group, Controls().Top_Heading},
        {Controls().Bottom_Group, Controls().Bottom_Heading},
        {Controls().Save_Group, Controls().Name_Heading}};
    for (int language = 0; language < 2; ++language) {
        QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(&Window());
        EXPECT_EQ(frame->role(), QAccessible::Window);
        EXPECT_EQ(frame->text(QAccessible::Name), Window().windowTitle());
        for (const auto &[group, heading] : groups) {
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(group);
            EXPECT_EQ(node->role(), QAccessible::Grouping) << Name_Of(group);
            QString said = heading->text();
            said.remove(QStringLiteral(" :"));
            EXPECT_EQ(node->text(QAccessible::Name), said) << Name_Of(group);
        }
        Window().Switch_Language();
    }
}

// The drive picker is named by what it is, not by the drive it shows, which
// is its value; its action drops its list down.
TEST_F(Accessibility, DrivePickerIsADropDownNamedByWhatItIs)
{
    QComboBox *picker = Controls().Drive_Box;
    Open(Panel::Chooser);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(picker);
    EXPECT_EQ(node->role(), QAccessible::ComboBox);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Lecteur"));
    EXPECT_EQ(node->text(QAccessible::Value), picker->currentText());
    Window().Switch_Language();
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Drive"));

    ASSERT_EQ(node->childCount(), 1);
    EXPECT_EQ(node->child(0)->object(), picker->view());
    node->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return picker->view()->isVisible(); }, 2000));
    picker->hidePopup();
}

// The title is read once: its drop shadow is painted, no control. The
// preview's pictures are graphics.
TEST_F(Accessibility, WhatTheUserNeverSeesIsNotReadOut)
{
    const auto tree = Accessible_Tree(&Window());
    EXPECT_NE(tree.find(Controls().Title_Label), tree.end());
    int titles = 0;
    for (const auto &[object, node] : tree)
        titles += node->text(QAccessible::Name) == QStringLiteral("Korvex Skins Mixer") ? 1 : 0;
    EXPECT_EQ(titles, 2); // the window and the title label
    for (QWidget *picture :
         {static_cast<QWidget *>(Controls().Top_Preview), static_cast<QWidget *>(Controls().Bottom_Preview)})
        EXPECT_EQ(tree.at(picture)->role(), QAccessible::Graphic) << Name_Of(picture);
}

// --- Pressing the picture buttons -------------------------------------------

enum class Way { Click, Space, Return, Action };

void PrintTo(Way way, std::ostream *out)
{
    *out << (way == Way::Click ? "click" : way == Way::Space ? "Space" : way == Way::Return ? "Return" : "action");
}

struct Press_Case {
    const char *name;
    Panel panel;
    const char *button;                      // its object name
    std::function<bool(Skin_Window &)> done; // what a click does, seen
};

class Press : public Accessibility, public ::testing::WithParamInterface<std::tuple<Press_Case, Way>>
{
protected:
    void Press_By(ui::Picture_Button *button, Way way)
    {
        switch (way) {
        case Way::Click:
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
            break;
        case Way::Space:
        case Way::Return:
            button->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(button->hasFocus());
            QTest::keyClick(button, way == Way::Space ? Qt::Key_Space : Qt::Key_Return);
            break;
        case Way::Action: {
            QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(button)->actionInterface();
            ASSERT_NE(actions, nullptr);
            // The first action is the one a screen reader offers: press, or
            // toggle for the padlock.
            ASSERT_FALSE(actions->actionNames().isEmpty());
            actions->doAction(actions->actionNames().front());
            break;
        }
        }
    }
};

TEST_P(Press, EveryWayDoesWhatAClickDoes)
{
    const auto &[press, way] = GetParam();
    skins.answers = {QMessageBox::No};
    Open(press.panel);
    auto *button = Window().findChild<ui::Picture_Button *>(QString::fromUtf8(press.button));
    ASSERT_NE(button, nullptr);
    QSignalSpy clicks(button, &QAbstractButton::clicked);

    Press_By(button, way);

    EXPECT_TRUE(QTest::qWaitFor([&] { return press.done(skins); }, 3000));
    // Once, as a click: never twice.
    QTest::qWait(150);
    EXPECT_LE(clicks.count(), 1);
    EXPECT_LE(skins.messages.size(), 1u);
    EXPECT_EQ(skins.unexpected_messages, 0);
}

bool Shown(Skin_Window &skins, const char *panel)
{
    return skins.Window().findChild<QWidget *>(QString::fromUtf8(panel))->isVisible();
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, Press,
    ::testing::Combine(
        ::testing::Values(
            Press_Case{"Save", Panel::None, "Save_Button",
                       [](Skin_Window &skins) {
                           return skins.messages.size() == 1 && skins.messages[0].title == "Confirmation"
                                  && skins.messages[0].prompt == QStringLiteral("Enregistrer sous Mixed_001 ?");
                       }},
            Press_Case{"Logo", Panel::None, "Directory_Button",
                       [](Skin_Window &skins) { return Shown(skins, "Directory_Panel"); }},
            Press_Case{"About", Panel::None, "About_Button",
                       [](Skin_Window &skins) { return Shown(skins, "About_Panel"); }},
            Press_Case{"ChooserOk", Panel::Chooser, "Directory_Ok_Button",
                       [](Skin_Window &skins) { return !Shown(skins, "Directory_Panel"); }},
            Press_Case{"ChooserCancel", Panel::Chooser, "Directory_Cancel_Button",
                       [](Skin_Window &skins) { return !Shown(skins, "Directory_Panel"); }},
            Press_Case{"AboutClose", Panel::About, "About_Close_Button",
                       [](Skin_Window &skins) { return !Shown(skins, "About_Panel"); }},
            Press_Case{"Flag", Panel::None, "Language_Button",
                       [](Skin_Window &skins) { return skins.Window().Session().Language_Code() == "EN"; }},
            Press_Case{"Padlock", Panel::None, "Link_Button",
                       [](Skin_Window &skins) {
                           return skins.Window().Session().Linked() && skins.Window().Form().Link_Button->isChecked();
                       }}),
        ::testing::Values(Way::Click, Way::Space, Way::Return, Way::Action)),
    [](const auto &info) {
        const Way way = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).name)
               + (way == Way::Click ? "Click" : way == Way::Space ? "Space" : way == Way::Return ? "Return" : "Action");
    });

// A panel closed from the keyboard, by its button or by Escape, gives the
// focus back to the button that opened it.
TEST_F(Accessibility, ClosingAPanelFromInsideGivesTheFocusBackToItsButton)
{
    const std::string directory = Window().Session().Directory();
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Escape}) {
        Open(Panel::Chooser);
        Controls().Directory_Cancel_Button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Controls().Directory_Cancel_Button, key);
        EXPECT_FALSE(Controls().Directory_Panel->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Controls().Directory_Button);

        Open(Panel::About);
        Controls().About_Close_Button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Controls().About_Close_Button, key == Qt::Key_Space ? Qt::Key_Return : key);
        EXPECT_FALSE(Controls().About_Panel->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Controls().About_Button);
    }
    EXPECT_EQ(Window().Session().Directory(), directory);
}

// A picture button shows the focus mark when Tab brings the focus, and
// looks as it always did after a click.
TEST_F(Accessibility, PictureButtonShowsAFocusMarkOnlyFromTheKeyboard)
{
    ui::Picture_Button *about = Controls().About_Button;
    const QImage plain = about->grab().toImage();

    QTest::mouseClick(about, Qt::LeftButton, Qt::NoModifier, about->rect().center());
    ASSERT_TRUE(about->hasFocus());
    EXPECT_EQ(about->grab().toImage(), plain);

    QTest::keyClick(about, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(about->hasFocus());
    EXPECT_NE(about->grab().toImage(), plain);
}

// --- The skin lists' context menu ------------------------------------------

struct Menu_Case {
    lang::Language language;
    std::vector<std::string> entries;
};

class Context_Menu : public Accessibility, public ::testing::WithParamInterface<Menu_Case>
{
};

// The menu that Shift+F10 opens on a list is a popup menu to a screen
// reader, its first entry active, each entry a menu item under its text in
// the window's language; Down and Enter reach the others.
TEST_P(Context_Menu, IsReadOutEntryByEntryInTheLanguage)
{
    if (Window().Session().Language() != GetParam().language)
        Window().Switch_Language();
    QListView *list = Controls().Bottom_List;
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    QMenu *menu = Window().Skin_Menu_Of_Lists().Menu();
    ASSERT_TRUE(menu->isVisible());

    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::PopupMenu);
    std::vector<std::string> read;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *entry = node->child(i);
        if (entry->role() == QAccessible::MenuItem)
            read.push_back(entry->text(QAccessible::Name).toStdString());
    }
    EXPECT_EQ(read, GetParam().entries);
    ASSERT_NE(menu->activeAction(), nullptr);
    EXPECT_EQ(menu->activeAction()->text().toStdString(), GetParam().entries.front());

    QSignalSpy shown(&Window().Skin_Menu_Of_Lists(), &ui::Skin_Menu::Show_In_Folder_Requested);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).value<std::string>(), "Alpha");
    EXPECT_FALSE(menu->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Languages, Context_Menu,
                         ::testing::Values(Menu_Case{lang::Language::English,
                                                     {"Move to the trash", "Rename…", "Show in folder",
                                                      "Import skins…", "Share “Alpha” as archive…"}},
                                           Menu_Case{lang::Language::French,
                                                     {"Mettre à la corbeille", "Renommer…",
                                                      "Afficher dans le dossier", "Importer des skins…",
                                                      "Partager « Alpha » en archive…"}}));

// A row whose skin lacks files says so to a screen reader as its
// description; a whole skin's row says nothing more than its name.
TEST_F(Accessibility, ARowTellsWhatItsSkinLacks)
{
    if (Window().Session().Language() != lang::Language::English)
        Window().Switch_Language();
    std::filesystem::remove(skins.Skins_Directory() + "/Beta.msk");
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(Controls().Top_List);
    ASSERT_NE(list, nullptr);
    std::map<std::string, std::string> described;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *row = list->child(i);
        described[row->text(QAccessible::Name).toStdString()] = row->text(QAccessible::Description).toStdString();
    }
    EXPECT_EQ(described, (std::map<std::string, std::string>{{"Alpha", ""}, {"Beta", "Missing: Beta.msk"}}));
}

} // namespace
