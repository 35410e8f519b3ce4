// The window's texts and Qt's own follow the window's language: the form's
// captions, the save button's picture, the answers of the message boxes and
// the text field's context menu.
#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "support/scratch_dir.h"
#include "support/skin_window.h"
#include "ui/picture_density.h"
#include "ui/pictures/pictures.h"
#include "ui/skinner.h"
#include "ui/translations.h"
#include "ui/widgets/picture_button.h"
#include "ui_skinner.h"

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
    EXPECT_TRUE(menu.contains(QString::fromUtf8(expected.select_all))) << menu.join(", ").toStdString();
}

class Translations : public ::testing::TestWithParam<Texts_Case>
{
protected:
    void TearDown() override { ui::translations::Use(Language::English); }
};

TEST_P(Translations, FollowTheLanguage)
{
    EXPECT_TRUE(ui::translations::Use(GetParam().language));
    Expect_Texts(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, Translations, ::testing::Values(English, French),
                         [](const ::testing::TestParamInfo<Texts_Case> &info) {
                             return info.param.language == Language::English ? "English" : "French";
                         });

TEST(TranslationsSwitch, BackToEnglishAfterFrench)
{
    ASSERT_TRUE(ui::translations::Use(Language::French));
    ASSERT_TRUE(ui::translations::Use(Language::English));
    Expect_Texts(English);
}

TEST(TranslationsSwitch, FrenchTwiceStaysFrench)
{
    ASSERT_TRUE(ui::translations::Use(Language::French));
    ASSERT_TRUE(ui::translations::Use(Language::French));
    Expect_Texts(French);
    ui::translations::Use(Language::English);
}

// Without the translations the program still works, in Qt's English texts,
// also after French was in place.
TEST(TranslationsSwitch, MissingTranslationsLeaveEnglish)
{
    const Scratch_Dir scratch;
    const QString empty = QString::fromStdString(scratch.Path());
    ASSERT_TRUE(ui::translations::Use(Language::French));
    for (const QString &directory : {empty, empty + QStringLiteral("/gone")}) {
        EXPECT_FALSE(ui::translations::Use(Language::French, directory));
        Expect_Texts(English);
    }
}

// The flag switches Qt's texts with the window's own.
TEST(TranslationsWindow, FlagSwitchesThem)
{
    test_support::Skin_Window fixture{{}, test_support::Window_Start::Later};
    ui::Skinner &window = fixture.Window();
    window.Session().Apply_Stored_Language(); // no settings: French
    Expect_Texts(French);
    window.Switch_Language();
    Expect_Texts(English);
}

// Each caption of the form shows in the language: its English, or its
// translation in French; names and the system's texts ("[ALT Y]", the
// title, "Classic") are the same in both. The save button's picture holds
// its caption.
TEST(TranslationsWindow, CaptionsFollowTheLanguage)
{
    test_support::Skin_Window fixture{{}, test_support::Window_Start::Later};
    ui::Skinner &window = fixture.Window();
    window.Session().Apply_Stored_Language(); // no settings: French
    window.Switch_Language();
    struct Caption {
        QWidget *control;
        QString english;
    };
    std::vector<Caption> captions;
    for (QLabel *label : window.findChildren<QLabel *>())
        captions.push_back({label, label->text()});
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>())
        captions.push_back({button, button->text()});
    const auto shown = [](const QWidget *control) {
        if (const auto *label = qobject_cast<const QLabel *>(control))
            return label->text();
        return qobject_cast<const QAbstractButton *>(control)->text();
    };
    for (Language language : {Language::French, Language::English}) {
        window.Switch_Language();
        ASSERT_EQ(window.Session().Language(), language);
        for (const Caption &caption : captions) {
            EXPECT_EQ(shown(caption.control),
                      QCoreApplication::translate("Skinner", caption.english.toUtf8().constData()))
                << caption.control->objectName().toStdString();
        }
        const bool french = language == Language::French;
        EXPECT_EQ(window.Form().Height_Heading->text(),
                  french ? QStringLiteral("Hauteur :") : QStringLiteral("Height :"));
        EXPECT_EQ(window.Form().Top_Prior_Button->text(),
                  french ? QString::fromUtf8("< Préc.") : QStringLiteral("< Prior"));
        EXPECT_EQ(window.Form().Height_Key_Label->text(), QStringLiteral("[ALT Y]"));
        EXPECT_EQ(window.Form().Save_Button->Picture().toImage(),
                  ui::Window_Pixmap(french ? pictures::Save_Button_Fr : pictures::Save_Button_En).toImage());
    }
}

// Another program's news of a language (QEvent::LanguageChange, as Qt sends
// when a translation is put in place) has the window read its texts again.
TEST(TranslationsWindow, TheWindowAnswersALanguageChange)
{
    test_support::Skin_Window fixture{{}, test_support::Window_Start::Later};
    ui::Skinner &window = fixture.Window();
    ASSERT_EQ(window.Form().Height_Heading->text(), QStringLiteral("Height :"));
    ui::translations::Use(Language::French);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&window, &change);
    EXPECT_EQ(window.Form().Height_Heading->text(), QStringLiteral("Hauteur :"));
    ui::translations::Use(Language::English);
    QCoreApplication::sendEvent(&window, &change);
    EXPECT_EQ(window.Form().Height_Heading->text(), QStringLiteral("Height :"));
}

} // namespace
