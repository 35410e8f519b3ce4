// What assistive tools find in the window: every control that Tab reaches
// has a name in the current language, and the names and descriptions follow
// the language switch.
#include <map>
#include <string_view>
#include <vector>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QListView>
#include <QWidget>
#include <gtest/gtest.h>

#include "lang/texts.h"
#include "support/skin_window.h"
#include "ui/widgets/picture_box.h"
#include "support/window_controls.h"
#include "ui/layout.h"

namespace {

using namespace test_support;

// Every accessible interface under `node`, by the object it stands for.
void Walk(QAccessibleInterface *node, std::map<const QObject *, QAccessibleInterface *> &found,
          int depth = 0)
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

// The controls that Tab stops at, in the order of the window's focus chain.
std::vector<QWidget *> Focus_Stops(QWidget *window)
{
    std::vector<QWidget *> stops;
    QWidget *widget = window;
    for (int guard = 0; guard < 1000; ++guard) {
        widget = widget->nextInFocusChain();
        if (widget == window)
            break;
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window)
            && widget->isEnabled())
            stops.push_back(widget);
    }
    return stops;
}

class Accessibility : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both panels open, so that their controls are focus stops too.
        Controls_Of(window()).Directory_Panel->show();
        Controls_Of(window()).About_Panel->show();
    }

    Skinner &window() { return skins.window(); }

    void Expect_Every_Stop_Named(const char *language)
    {
        const auto tree = Accessible_Tree(&window());
        const std::vector<QWidget *> stops = Focus_Stops(&window());
        ASSERT_GT(stops.size(), 20u);
        for (QWidget *stop : stops) {
            const auto found = tree.find(stop);
            ASSERT_NE(found, tree.end()) << language << ": " << stop->objectName().toStdString()
                                         << " is not in the accessible tree";
            EXPECT_FALSE(found->second->text(QAccessible::Name).trimmed().isEmpty())
                << language << ": " << stop->objectName().toStdString() << " has no name";
        }
    }

    // What the tree reports for each name and description of the language
    // table is that row's text in `language`.
    void Expect_Table_Texts(lang::Language language)
    {
        const auto tree = Accessible_Tree(&window());
        int rows = 0;
        for (const lang::Text_Row &row : lang::Texts()) {
            const bool name = row.kind == lang::Target_Kind::Accessible_Name;
            if (!name && row.kind != lang::Target_Kind::Accessible_Description)
                continue;
            ++rows;
            const char *target = layout::Spec_Of(row.target).name;
            const QWidget *control = Controls_Of(window()).Widget(row.target);
            ASSERT_NE(control, nullptr) << "no control " << target;
            const auto found = tree.find(control);
            ASSERT_NE(found, tree.end()) << target;
            const std::string_view text = lang::Text_In(row, language);
            EXPECT_EQ(found->second->text(name ? QAccessible::Name : QAccessible::Description),
                      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))
                << target;
        }
        EXPECT_GT(rows, 0);
    }

    test_support::Skin_Window skins{{{"Classic", Qt::red, Qt::blue, Qt::green, "", ""}}};
};

TEST_F(Accessibility, EveryFocusStopHasANameInBothLanguages)
{
    ASSERT_EQ(QString::fromStdString(window().Session().Language_Code()), QString("FR"));
    Expect_Every_Stop_Named("French");
    window().Switch_Language();
    ASSERT_EQ(QString::fromStdString(window().Session().Language_Code()), QString("EN"));
    Expect_Every_Stop_Named("English");
}

TEST_F(Accessibility, NamesAndDescriptionsFollowTheLanguageSwitch)
{
    Expect_Table_Texts(lang::Language::French);
    window().Switch_Language();
    Expect_Table_Texts(lang::Language::English);
    window().Switch_Language();
    Expect_Table_Texts(lang::Language::French);
}

// The controls that act as buttons but show only a picture, the lists, the
// name field and the preview also say what they do.
TEST_F(Accessibility, PictureButtonsListsFieldAndPreviewAreDescribedInBothLanguages)
{
    const std::vector<QWidget *> described{
        Controls_Of(window()).Directory_Button, Controls_Of(window()).Save_Button, Controls_Of(window()).About_Button, Controls_Of(window()).Directory_Ok_Button,
        Controls_Of(window()).About_Close_Button, Controls_Of(window()).Directory_Cancel_Button, Controls_Of(window()).Link_Button,  Controls_Of(window()).Language_Button,
        Controls_Of(window()).Top_List,    Controls_Of(window()).Bottom_List,    Controls_Of(window()).Name_Field,   Controls_Of(window()).Preview,
        Controls_Of(window()).Top_Preview,     Controls_Of(window()).Bottom_Preview};
    for (const char *language : {"French", "English"}) {
        const auto tree = Accessible_Tree(&window());
        for (QWidget *control : described) {
            const auto found = tree.find(control);
            ASSERT_NE(found, tree.end()) << control->objectName().toStdString();
            EXPECT_FALSE(found->second->text(QAccessible::Description).isEmpty())
                << language << ": " << control->objectName().toStdString();
        }
        window().Switch_Language();
    }
}

} // namespace
