// The window's controls as the layout table and the language table reach
// them: every row lands on a real control, every control is reachable under
// its identity. How the controls look is the screenshot suite's business.
#include <set>
#include <string>

#include <QAbstractButton>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "lang/texts.h"
#include "support/skin_window.h"
#include "support/window_controls.h"
#include "ui/layout.h"
#include "ui/picture_density.h"
#include "ui/pictures/pictures.h"
#include "ui/skinner.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_button.h"

namespace {

using namespace test_support;

QString Caption_Of(const QWidget *control)
{
    if (const auto *label = qobject_cast<const ui::Label *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *field = qobject_cast<const QLineEdit *>(control))
        return field->text();
    return QStringLiteral("<a control without a caption>");
}

QString Qt_Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class Controls : public ::testing::Test
{
protected:
    Skin_Window fixture{{}, Window_Start::Later};
    ui::Skinner &window = fixture.Window();
};

// Each identity has its row, and each row's control is built once, under
// the row's name, in the row's container.
TEST_F(Controls, EveryRowOfTheLayoutIsOneControlInItsContainer)
{
    std::set<int> identities;
    std::set<const QWidget *> built;
    for (const ui::layout::Control_Spec &spec : ui::layout::Controls) {
        EXPECT_TRUE(identities.insert(static_cast<int>(spec.id)).second) << ::controls::Name_Of(spec.id) << " twice";
        const QWidget *control = Controls_Of(window).Widget(spec.id);
        ASSERT_NE(control, nullptr) << ::controls::Name_Of(spec.id);
        EXPECT_TRUE(built.insert(control).second) << ::controls::Name_Of(spec.id) << " shares a control";
        EXPECT_EQ(control->objectName(), QString::fromUtf8(::controls::Name_Of(spec.id)));
        const char *container = spec.container ? ::controls::Name_Of(*spec.container) : ui::layout::Window_Name;
        EXPECT_EQ(control->parentWidget()->objectName(), QString::fromUtf8(container)) << ::controls::Name_Of(spec.id);
        EXPECT_EQ(&ui::layout::Row_Of(spec.id), &spec);
    }
    EXPECT_EQ(identities.size(), static_cast<std::size_t>(controls::Control_Count));
}

// A caption that follows the language has one source, the language table:
// the row of a control whose caption the table sets holds none of its own.
TEST(LayoutTable, NoRowHoldsACaptionThatTheLanguageTableSets)
{
    for (const lang::Text_Row &row : lang::Texts()) {
        if (row.kind == lang::Target_Kind::Caption) {
            EXPECT_EQ(ui::layout::Row_Of(row.target).caption, nullptr) << ::controls::Name_Of(row.target);
        }
    }
}

class Languages : public Controls, public ::testing::WithParamInterface<lang::Language>
{
};

// After a switch into a language, every row of the table shows on its
// control in that language.
TEST_P(Languages, EveryRowOfTheLanguageTableShowsOnItsControl)
{
    const lang::Language language = GetParam();
    window.Session().Apply_Stored_Language();
    if (window.Session().Language() != language)
        window.Switch_Language();
    ASSERT_EQ(window.Session().Language(), language);

    const Window_Controls &controls = Controls_Of(window);
    for (const lang::Text_Row &row : lang::Texts()) {
        const QWidget *control = controls.Widget(row.target);
        const QString text = Qt_Text(lang::Text_In(row, language));
        const char *name = ::controls::Name_Of(row.target);
        switch (row.kind) {
        case lang::Target_Kind::Caption:
            EXPECT_EQ(Caption_Of(control).toStdString(), text.toStdString()) << name;
            break;
        case lang::Target_Kind::Accessible_Name:
            EXPECT_EQ(control->accessibleName().toStdString(), text.toStdString()) << name;
            break;
        case lang::Target_Kind::Accessible_Description:
            EXPECT_EQ(control->accessibleDescription().toStdString(), text.toStdString()) << name;
            break;
        }
    }
    const char *save_picture =
        language == lang::Language::French ? pictures::Save_Button_Fr : pictures::Save_Button_En;
    EXPECT_EQ(controls.Save_Button->Picture().toImage(), ui::Window_Pixmap(save_picture).toImage());
}

INSTANTIATE_TEST_SUITE_P(Both, Languages, ::testing::Values(lang::Language::English, lang::Language::French));

} // namespace
