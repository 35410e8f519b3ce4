// Qt's own texts follow the window's language: the answers of the message
// boxes and the text field's context menu.
#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/scratch_dir.h"
#include "support/skin_window.h"
#include "ui/skinner.h"
#include "ui/standard_texts.h"

using test_support::Scratch_Dir;

namespace {

using lang::Language;

QString Button_Text(QMessageBox::StandardButton which)
{
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok);
    return box.button(which)->text();
}

// The context menu's entries as shown, without their shortcuts.
QStringList Context_Menu()
{
    QLineEdit field(QStringLiteral("Mixed_001"));
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList entries;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            entries << action->text().section(QLatin1Char('\t'), 0, 0);
    return entries;
}

struct Texts_Case {
    Language language;
    const char *yes;
    const char *no;
    const char *ok;
    const char *paste;
    const char *select_all;
};

// The "&" marks each button's access key: Alt+O and Alt+N in French.
const Texts_Case English{Language::English, "&Yes", "&No", "OK", "&Paste", "Select All"};
const Texts_Case French{Language::French, "&Oui", "&Non", "OK", "Co&ller", "Tout sélectionner"};

void Expect_Texts(const Texts_Case &expected)
{
    EXPECT_EQ(Button_Text(QMessageBox::Yes), QString::fromUtf8(expected.yes));
    EXPECT_EQ(Button_Text(QMessageBox::No), QString::fromUtf8(expected.no));
    EXPECT_EQ(Button_Text(QMessageBox::Ok), QString::fromUtf8(expected.ok));
    const QStringList menu = Context_Menu();
    EXPECT_TRUE(menu.contains(QString::fromUtf8(expected.paste))) << menu.join(", ").toStdString();
    EXPECT_TRUE(menu.contains(QString::fromUtf8(expected.select_all)))
        << menu.join(", ").toStdString();
}

class StandardTexts : public ::testing::TestWithParam<Texts_Case>
{
protected:
    void TearDown() override { ui::standard_texts::Use(Language::English); }
};

TEST_P(StandardTexts, FollowTheLanguage)
{
    EXPECT_TRUE(ui::standard_texts::Use(GetParam().language));
    Expect_Texts(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, StandardTexts, ::testing::Values(English, French),
                         [](const ::testing::TestParamInfo<Texts_Case> &info) {
                             return info.param.language == Language::English ? "English"
                                                                             : "French";
                         });

TEST(StandardTextsSwitch, BackToEnglishAfterFrench)
{
    ASSERT_TRUE(ui::standard_texts::Use(Language::French));
    ASSERT_TRUE(ui::standard_texts::Use(Language::English));
    Expect_Texts(English);
}

TEST(StandardTextsSwitch, FrenchTwiceStaysFrench)
{
    ASSERT_TRUE(ui::standard_texts::Use(Language::French));
    ASSERT_TRUE(ui::standard_texts::Use(Language::French));
    Expect_Texts(French);
    ui::standard_texts::Use(Language::English);
}

// Without the translations the program still works, in Qt's English texts,
// also after French was in place.
TEST(StandardTextsSwitch, MissingTranslationsLeaveEnglish)
{
    const Scratch_Dir scratch;
    const QString empty = QString::fromStdString(scratch.Path());
    ASSERT_TRUE(ui::standard_texts::Use(Language::French));
    for (const QString &directory : {empty, empty + QStringLiteral("/gone")}) {
        EXPECT_FALSE(ui::standard_texts::Use(Language::French, directory));
        Expect_Texts(English);
    }
}

// The flag switches Qt's texts with the window's own.
TEST(StandardTextsWindow, FlagSwitchesThem)
{
    test_support::Skin_Window fixture{{}, test_support::Window_Start::Later};
    ui::Skinner &window = fixture.Window();
    window.Session().Apply_Stored_Language(); // no settings: French
    Expect_Texts(French);
    window.Switch_Language();
    Expect_Texts(English);
}

} // namespace
