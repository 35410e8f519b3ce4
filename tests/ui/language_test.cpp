// The language switch: the flag relabels the window in the other language and
// leaves everything else as it was.
#include <map>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/skinner.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"

namespace {

struct Caption {
    const char *control;
    const char *english;
    const char *french;
};

const Caption Captions[] = {
    {"Label11", "Change skins directory", "Changer de répertoire"},
    {"Label9", "Height :", "Hauteur :"},
    {"Lang(1)", "Korvex Skins directory", "Répertoire des skins Korvex"},
    {"Lang(12)", "About Korvex Skins Mixer", "A propos de Korvex Skins Mixer"},
    {"Label8", "Skins Mixer for", "Skins Mixer pour"},
    {"Lang(14)", "Brimlet/Korvex/Solvane Emulator", "l'émulateur Brimlet/Korvex/Solvane"},
    {"Option1(0)", "Short Vorn", "réduite"},
    {"Option1(1)", "Full Vorn", "normale"},
    {"Label3", "Skin Top", "Haut du skin"},
    {"Label4", "Skin Bottom", "Bas du skin"},
    {"Command1", "< Prior", "< Préc."},
    {"Command2", "Next >", "Suiv. >"},
    {"Command3", "< Prior", "< Préc."},
    {"Command4", "Next >", "Suiv. >"},
    {"Label7", "Skin name :", "Nom du skin :"},
};

// Labels that take the size of their caption.
const char *const Sized_To_Caption[] = {"Lang(1)", "Lang(12)", "Label8"};

QString Text_Of(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *field = qobject_cast<const QLineEdit *>(control))
        return field->text();
    return {};
}

bool Is_Target(const QString &name)
{
    for (const Caption &caption : Captions)
        if (name == QString::fromUtf8(caption.control))
            return true;
    return false;
}

bool Sizes_To_Caption(const QString &name)
{
    for (const char *label : Sized_To_Caption)
        if (name == QString::fromUtf8(label))
            return true;
    return false;
}

// Everything of the window that the switch must leave alone.
struct Untouched {
    std::map<std::string, QString> texts;
    std::map<std::string, QRect> geometry;
    std::map<std::string, bool> hidden;
    std::vector<QString> list1, list2;
    int selected1 = 0, selected2 = 0;
    bool short_height = false;
    std::string directory;
    bool link = false;

    bool operator==(const Untouched &other) const
    {
        return texts == other.texts && geometry == other.geometry && hidden == other.hidden
            && list1 == other.list1 && list2 == other.list2 && selected1 == other.selected1
            && selected2 == other.selected2 && short_height == other.short_height
            && directory == other.directory && link == other.link;
    }
};

std::vector<QString> Items(const QListWidget *list)
{
    std::vector<QString> items;
    for (int i = 0; i < list->count(); ++i)
        items.push_back(list->item(i)->text());
    return items;
}

Untouched Snapshot(const Skinner &window)
{
    Untouched state;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")))
            continue;
        const std::string key = name.toStdString();
        if (!Is_Target(name))
            state.texts[key] = Text_Of(control);
        if (!Sizes_To_Caption(name))
            state.geometry[key] = control->geometry();
        state.hidden[key] = control->isHidden();
    }
    state.list1 = Items(window.List1);
    state.list2 = Items(window.List2);
    state.selected1 = window.List1->currentRow();
    state.selected2 = window.List2->currentRow();
    state.short_height = window.Option1[0]->isChecked();
    state.directory = window.Rep_Skins;
    state.link = window.Liaison;
    return state;
}

class LanguageSwitch : public ::testing::Test
{
protected:
    // As start-up does for a stored "EN": English shown, code "EN".
    void SetUp() override
    {
        window.Code_Langue = QStringLiteral("FR");
        window.Change_Langue();
        ASSERT_EQ(window.Code_Langue, QStringLiteral("EN"));
    }

    void Click_Flag() { QTest::mouseClick(window.ChxLang, Qt::LeftButton); }

    void Expect_Language(bool french)
    {
        for (const Caption &caption : Captions) {
            const QWidget *control =
                window.findChild<QWidget *>(QString::fromUtf8(caption.control));
            ASSERT_NE(control, nullptr) << caption.control;
            EXPECT_EQ(Text_Of(control),
                      QString::fromUtf8(french ? caption.french : caption.english))
                << caption.control;
        }
        const PictureBox *store = french ? window.btnFR : window.btnEN;
        EXPECT_EQ(window.Picture2->picture().toImage(), store->picture().toImage());
        if (french) {
            EXPECT_EQ(window.Code_Langue, QStringLiteral("FR"));
            EXPECT_EQ(window.Msg_Sauver, QStringLiteral("Enregistrer sous "));
            EXPECT_EQ(window.Msg_Existe, QStringLiteral("Désolé ! Mais ce skin existe déjà !"));
            EXPECT_EQ(window.Msg_Nom,
                      QStringLiteral("Désolé ! Mais un nom de skin ne peut pas contenir \"/\" !"));
        } else {
            EXPECT_EQ(window.Code_Langue, QStringLiteral("EN"));
            EXPECT_EQ(window.Msg_Sauver, QStringLiteral("Save new skin as "));
            EXPECT_EQ(window.Msg_Existe, QStringLiteral("Sorry ! But this skin already exist !"));
            EXPECT_EQ(window.Msg_Nom,
                      QStringLiteral("Sorry ! But a skin name cannot contain \"/\" !"));
        }
    }

    Skinner window{QString()};
};

TEST_F(LanguageSwitch, FlagGoesToFrenchAndBackToEnglish)
{
    Expect_Language(false);
    Click_Flag();
    Expect_Language(true);
    Click_Flag();
    Expect_Language(false);
}

TEST_F(LanguageSwitch, LeavesEverythingElseAsItWas)
{
    window.List1->addItems({QStringLiteral("Classic"), QStringLiteral("Mixed")});
    window.List2->addItems({QStringLiteral("Classic"), QStringLiteral("Mixed")});
    window.List1->setCurrentRow(1);
    window.List2->setCurrentRow(0);
    window.Label1->setCaption(QStringLiteral("Mixed"));
    window.Option1[0]->setChecked(true);
    window.FicNom->setText(QStringLiteral("  My skin "));
    window.Rep_Skins = "/tmp/skins";
    window.Liaison = true;
    window.Fenetre->show();
    const Untouched before = Snapshot(window);

    Click_Flag();
    EXPECT_TRUE(Snapshot(window) == before);
    Click_Flag();
    EXPECT_TRUE(Snapshot(window) == before);
    EXPECT_EQ(window.FicNom->text(), QStringLiteral("  My skin "));
    EXPECT_TRUE(window.Option1[0]->isChecked());
}

TEST_F(LanguageSwitch, LabelsSizedToTheirCaptionTakeTheNewWidth)
{
    std::map<std::string, QRect> english;
    for (const char *name : Sized_To_Caption)
        english[name] = window.findChild<QWidget *>(QString::fromUtf8(name))->geometry();

    Click_Flag();
    for (const char *name : Sized_To_Caption) {
        auto *label = window.findChild<QLabel *>(QString::fromUtf8(name));
        const QRect french = label->geometry();
        EXPECT_EQ(french.topLeft(), english[name].topLeft()) << name;
        EXPECT_EQ(french.height(), english[name].height()) << name;
        EXPECT_NE(french.width(), english[name].width()) << name;
        const int advance = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_GE(french.width(), advance) << name << ": the whole caption shows";
        EXPECT_LE(french.width(), advance + 2) << name;
    }
}

TEST_F(LanguageSwitch, HiddenTargetsShowTheNewText)
{
    ASSERT_TRUE(window.Label11->isHidden());
    Click_Flag();
    window.Label11->show();
    EXPECT_EQ(window.Label11->text(), QStringLiteral("Changer de répertoire"));
}

// Only exactly "EN" leads to French; any other code leads to English.
struct Code_Case {
    const char *code;
    const char *next_code;
    const char *label9;
};

class LanguageCode : public ::testing::TestWithParam<Code_Case> {};

TEST_P(LanguageCode, DecidesTheNextLanguage)
{
    Skinner window{QString()};
    window.Code_Langue = QString::fromUtf8(GetParam().code);
    window.Change_Langue();
    EXPECT_EQ(window.Code_Langue, QString::fromUtf8(GetParam().next_code));
    EXPECT_EQ(window.Label9->text(), QString::fromUtf8(GetParam().label9));
}

INSTANTIATE_TEST_SUITE_P(Codes, LanguageCode,
                         ::testing::Values(Code_Case{"EN", "FR", "Hauteur :"},
                                           Code_Case{"FR", "EN", "Height :"},
                                           Code_Case{"", "EN", "Height :"},
                                           Code_Case{"en", "EN", "Height :"},
                                           Code_Case{" EN", "EN", "Height :"},
                                           Code_Case{"ENGLISH", "EN", "Height :"}));

} // namespace
