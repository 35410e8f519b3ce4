// Skins in and out of the window: drops of files anywhere on it (the name
// field included) and of text on the name field, the question for a name in
// use, the progress dialog's Cancel, the summary, and a skin shared as a zip.
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include "archives/archive_fixture.h"
#include "support/list_views.h"
#include "support/qt_printers.h"
#include "support/skin_window.h"
#include "support/test_files.h"
#include "support/trash_home.h"
#include "ui/import_flow.h"
#include "ui_skinner.h"

namespace {

namespace fs = std::filesystem;
using namespace test_support;
using session::Side;

const Tiny_Skin Alpha{"Alpha", QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200), "[alpha]\r\n", "T1 a\r\n"};
const Tiny_Skin Beta{"Beta",       QColor(250, 250, 0), QColor(0, 250, 250), QColor(250, 0, 250),
                     "[beta]\r\n", "B2 b\r\n"};
const Tiny_Skin Ocean{"Ocean", QColor(0, 0, 100), QColor(0, 100, 0), QColor(100, 0, 0), "[ocean]\r\n", "T1 o\r\n"};
const Tiny_Skin Reef{"Reef", QColor(0, 50, 100), QColor(50, 100, 0), QColor(100, 0, 50), "[reef]\r\n", "B1 r\r\n"};

QString Text(const char *english)
{
    return QCoreApplication::translate("import_messages", english);
}

// Runs `act` on the first visible top-level widget of type T once it shows,
// from the event loop of whatever waits for it; not after `owner` is gone.
template <typename T> void When_Shown(QObject *owner, std::function<void(T *)> act)
{
    auto *poll = new QTimer(owner);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *shown = qobject_cast<T *>(widget); shown && shown->isVisible()) {
                poll->stop();
                poll->deleteLater();
                act(shown);
                return;
            }
        }
    });
    poll->start();
}

QPushButton *Button_Captioned(QMessageBox *box, const QString &caption)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == caption)
            return static_cast<QPushButton *>(button);
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
    return nullptr;
}

class ImportTest : public ::testing::Test
{
protected:
    ImportTest() : fixture({Alpha, Beta}), window(fixture.Window())
    {
        if (window.Session().Language() != lang::Language::English)
            window.Switch_Language();
        fs::create_directories(Sources());
    }

    std::string Sources() const { return fixture.Program_Directory() + "/sources"; }

    // A downloaded pack: the skins in a folder beside a readme, as one zip.
    std::string Zip_Pack(const std::string &name, const std::vector<Tiny_Skin> &skins)
    {
        using archive_suites::File;
        std::vector<archive_suites::Member> members{archive_suites::Folder("Pack/")};
        for (const Tiny_Skin &skin : skins) {
            members.push_back(File("Pack/" + skin.name + "1.bmp", Bitmap_Bytes(skin.top)));
            members.push_back(File("Pack/" + skin.name + "2.bmp", Bitmap_Bytes(skin.bottom)));
            members.push_back(File("Pack/" + skin.name + "3.bmp", Bitmap_Bytes(skin.third)));
            members.push_back(File("Pack/" + skin.name + ".ini", skin.ini));
            members.push_back(File("Pack/" + skin.name + ".msk", skin.msk));
        }
        members.push_back(File("Pack/readme.txt", "Two skins."));
        const std::string zip = Sources() + "/" + name + ".zip";
        EXPECT_TRUE(Write_File(zip, archive_suites::Make_Archive(archive_suites::Format::Zip, members)));
        return zip;
    }

    // The same pack as a folder that holds the skins in a folder of its own.
    std::string Folder_Pack()
    {
        const std::string folder = Sources() + "/Pack";
        fs::create_directories(folder + "/Skins");
        Write_Skin(folder + "/Skins", Ocean);
        Write_Skin(folder + "/Skins", Reef);
        Write_File(folder + "/readme.txt", "Two skins.");
        return folder;
    }

    static std::unique_ptr<QMimeData> Files(const std::vector<std::string> &paths)
    {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const std::string &path : paths)
            urls.append(QUrl::fromLocalFile(QString::fromStdString(path)));
        data->setUrls(urls);
        return data;
    }

    // As Qt hands a drop to a window: to the control under the point that
    // takes drops, or the nearest of its parents that does, after a drag
    // entered there. Whether it was taken.
    bool Drop_At(QWidget *control, const QMimeData &data)
    {
        const QPoint point = control->mapTo(&window, control->rect().center());
        QWidget *target = window.childAt(point);
        while (target && target != &window && !target->acceptDrops())
            target = target->parentWidget();
        if (!target)
            target = &window;
        if (!target->acceptDrops())
            return false;
        const QPoint local = target->mapFrom(&window, point);
        QDragEnterEvent enter(local, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(local), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }

    std::vector<std::string> Listed() const { return window.Session().Catalogue(); }
    std::string Selected(Side side) const { return window.Session().Item(window.Session().Selected(side)); }
    std::string Skin_File(const std::string &file) const { return fixture.Skins_Directory() + "/" + file; }

    Skin_Window fixture;
    ui::Skinner &window;
};

TEST_F(ImportTest, AZipDroppedOnTheWindowIsImportedAndItsFirstSkinSelected)
{
    window.Form().Hint_Label->show();
    const std::string zip = Zip_Pack("pack", {Ocean, Reef});
    ASSERT_TRUE(Drop_At(window.Form().Top_Preview, *Files({zip})));

    EXPECT_EQ(Listed(), (std::vector<std::string>{"Alpha", "Beta", "Ocean", "Reef"}));
    EXPECT_EQ(Selected(Side::Top), "Ocean");
    EXPECT_EQ(Selected(Side::Bottom), "Ocean");
    EXPECT_EQ(Read_File(Skin_File("Reef.msk")), Reef.msk);
    EXPECT_FALSE(window.Form().Hint_Label->isVisible());
    ASSERT_EQ(fixture.messages.size(), 1u);
    EXPECT_EQ(fixture.messages[0].style.icon, QMessageBox::Information);
    EXPECT_EQ(fixture.messages[0].prompt,
              Text("Skins imported: %1").arg(2) + "\nOcean, Reef\n" + Text("Files left out: %1").arg(1));
    EXPECT_TRUE(fixture.messages[0].details.contains("Pack/readme.txt (pack.zip): " + Text("not a skin's file")))
        << fixture.messages[0].details.toStdString();
}

// Files dropped on the name field are imported; its text stays as it was.
TEST_F(ImportTest, AFolderDroppedOnTheNameFieldIsImported)
{
    window.Form().Name_Field->setText(QStringLiteral("Mix"));
    ASSERT_TRUE(Drop_At(window.Form().Name_Field, *Files({Folder_Pack()})));

    EXPECT_EQ(Listed(), (std::vector<std::string>{"Alpha", "Beta", "Ocean", "Reef"}));
    EXPECT_EQ(Selected(Side::Top), "Ocean");
    EXPECT_EQ(window.Form().Name_Field->text(), QStringLiteral("Mix"));
    ASSERT_EQ(fixture.messages.size(), 1u);
    EXPECT_TRUE(fixture.messages[0].details.contains("readme.txt (Pack): " + Text("not a skin's file")));
}

TEST_F(ImportTest, TextDroppedOnTheNameFieldStillGoesIntoIt)
{
    window.Form().Name_Field->clear();
    QMimeData text;
    text.setText(QStringLiteral("Gamma"));
    Drop_At(window.Form().Name_Field, text);

    EXPECT_EQ(window.Form().Name_Field->text(), QStringLiteral("Gamma"));
    EXPECT_TRUE(fixture.messages.empty());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Alpha", "Beta"}));
}

// What is no skin source changes nothing and is said so: a web address,
// and a file of no skin.
TEST_F(ImportTest, ADropOfNoSkinSourceSaysWhyAndChangesNothing)
{
    const std::set<std::string> before = Entries_Below(fixture.Skins_Directory());
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.org/pack.zip"))});
    EXPECT_TRUE(Drop_At(window.Form().Top_List, web));
    const std::string notes = Sources() + "/notes.txt";
    Write_File(notes, "not a skin");
    EXPECT_TRUE(Drop_At(window.Form().Top_List, *Files({notes})));

    EXPECT_EQ(Entries_Below(fixture.Skins_Directory()), before);
    ASSERT_EQ(fixture.messages.size(), 2u);
    EXPECT_TRUE(fixture.messages[0].prompt.startsWith(Text("Only files and folders on this computer")));
    EXPECT_EQ(fixture.messages[1].style.icon, QMessageBox::Warning);
    EXPECT_TRUE(fixture.messages[1].prompt.startsWith(Text("No skin was imported.")));
    EXPECT_TRUE(fixture.messages[1].details.contains("notes.txt: "));
    EXPECT_EQ(Selected(Side::Top), "Alpha");
}

// The window's first language says it in French, the clash's choices too.
TEST_F(ImportTest, SaysItInFrench)
{
    window.Switch_Language();
    const std::string zip = Zip_Pack("alpha", {Alpha, Ocean});
    QStringList captions;
    When_Shown<QMessageBox>(&window, [&](QMessageBox *box) {
        for (QAbstractButton *button : box->buttons())
            captions.append(button->text());
        captions.append(box->checkBox()->text());
        box->escapeButton()->click();
    });
    window.Imports().Import_Sources({QString::fromStdString(zip)});

    captions.sort(); // the style sets the buttons' order
    EXPECT_EQ(captions, QStringList({QStringLiteral("&Garder les deux"), QStringLiteral("&Ignorer"),
                                     QStringLiteral("&Remplacer"), QStringLiteral("Pour tous les suivants")}));
    ASSERT_EQ(fixture.messages.size(), 1u);
    EXPECT_EQ(fixture.messages[0].prompt,
              QString::fromUtf8("Skins import\xc3\xa9s : 1\nOcean\nSkins ignor\xc3\xa9s : 1\n"
                                "Fichiers laiss\xc3\xa9s de c\xc3\xb4t\xc3\xa9 : 1"));
}

struct Clash_Case {
    const char *button;
    std::vector<std::string> listed;
    const char *selected;   // "" for the selection as it was
    const char *alpha_mark; // what Alpha.ini holds after
};

void PrintTo(const Clash_Case &c, std::ostream *out)
{
    *out << c.button;
}

class ClashTest : public ImportTest, public ::testing::WithParamInterface<Clash_Case>
{
protected:
    Trash_Home trash_home{fixture.Program_Directory() + "/data"};
};

// A pack whose Alpha clashes with the folder's: the box asks with the three
// choices, Keep both the default, and the choice decides.
TEST_P(ClashTest, TheChoiceInTheBoxDecides)
{
    Tiny_Skin new_alpha = Alpha;
    new_alpha.ini = "[new alpha]\r\n";
    const std::string zip = Zip_Pack("alpha", {new_alpha});
    QString asked;
    When_Shown<QMessageBox>(&window, [&](QMessageBox *box) {
        asked = box->text();
        EXPECT_EQ(box->buttons().size(), 3);
        EXPECT_EQ(box->defaultButton(), Button_Captioned(box, QStringLiteral("&Keep both")));
        ASSERT_NE(box->checkBox(), nullptr);
        Button_Captioned(box, QString::fromUtf8(GetParam().button))->click();
    });
    window.Imports().Import_Sources({QString::fromStdString(zip)});

    EXPECT_TRUE(asked.contains("Alpha") && asked.contains("alpha.zip")) << asked.toStdString();
    EXPECT_EQ(Listed(), GetParam().listed);
    EXPECT_EQ(Read_File(Skin_File("Alpha.ini")), std::string(GetParam().alpha_mark));
    EXPECT_EQ(Selected(Side::Top), *GetParam().selected ? GetParam().selected : "Alpha");
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ClashTest,
    ::testing::Values(Clash_Case{"&Replace", {"Alpha", "Beta"}, "Alpha", "[new alpha]\r\n"},
                      Clash_Case{"&Keep both", {"Alpha (2)", "Alpha", "Beta"}, "Alpha (2)", "[alpha]\r\n"},
                      Clash_Case{"&Skip", {"Alpha", "Beta"}, "", "[alpha]\r\n"}));

// Asked once for both clashes when the answer is for all that remain.
TEST_F(ImportTest, OneAnswerForAllThatRemainIsAskedOnce)
{
    const std::string zip = Zip_Pack("both", {Alpha, Beta});
    int asked = 0;
    When_Shown<QMessageBox>(&window, [&](QMessageBox *box) {
        ++asked;
        box->checkBox()->setChecked(true);
        Button_Captioned(box, QStringLiteral("&Skip"))->click();
    });
    window.Imports().Import_Sources({QString::fromStdString(zip)});

    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Alpha", "Beta"}));
    ASSERT_EQ(fixture.messages.size(), 1u);
    EXPECT_TRUE(fixture.messages[0].prompt.contains(Text("Skins skipped: %1").arg(2)));
}

// Cancel in the second source: the first stays whole, nothing of the second
// is left, staging included, and the summary says so.
TEST_F(ImportTest, CancelKeepsTheSourcesImportedAndLeavesNothingOfTheOneInProgress)
{
    const std::string first = Zip_Pack("first", {Ocean});
    const std::string second = Zip_Pack("second", {Reef});
    int minimum_duration = 0;
    auto *poll = new QTimer(&window);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(widget);
            if (progress && progress->value() == 1) {
                poll->stop();
                minimum_duration = progress->minimumDuration();
                progress->findChild<QPushButton *>()->click();
            }
        }
    });
    poll->start();
    window.Imports().Import_Sources({QString::fromStdString(first), QString::fromStdString(second)});

    EXPECT_EQ(minimum_duration, 1000);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Alpha", "Beta", "Ocean"}));
    EXPECT_EQ(Selected(Side::Top), "Ocean");
    for (const std::string &entry : Entries_Below(fixture.Skins_Directory()))
        EXPECT_NE(entry.find("Reef"), 0u) << entry;
    EXPECT_EQ(Entries_Below(fixture.Skins_Directory()).size(), 15u);
    ASSERT_EQ(fixture.messages.size(), 1u);
    EXPECT_TRUE(fixture.messages[0].prompt.startsWith(Text("The import was cancelled")));
    EXPECT_EQ(fixture.messages[0].style.icon, QMessageBox::Warning);
}

class ShareTest : public ImportTest
{
protected:
    // Shares `name`, choosing `path` in the dialog, which offers NAME.zip.
    QString Share(const std::string &name, const std::string &path)
    {
        QString offered;
        When_Shown<QFileDialog>(&window, [&](QFileDialog *dialog) {
            offered = dialog->selectedFiles().value(0);
            dialog->selectFile(QString::fromStdString(path));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        window.Imports().Share_Skin(name);
        return offered;
    }
};

TEST_F(ShareTest, WritesNameZipWithTheSkinsFiles)
{
    const std::string archive = Sources() + "/shared.zip";
    const QString offered = Share("Beta", archive);
    EXPECT_EQ(QFileInfo(offered).fileName(), QStringLiteral("Beta.zip"));
    ASSERT_TRUE(fs::exists(archive));
    EXPECT_TRUE(fixture.messages.empty());

    // What was shared comes back byte for byte into another folder.
    session::Mixing_Session other;
    const std::string folder = Sources() + "/other";
    fs::create_directories(folder);
    other.Set_Directory(folder);
    ASSERT_EQ(other.Import_Skins({archive}, {}).imported.size(), 1u);
    for (const char *suffix : {"1.bmp", "2.bmp", "3.bmp", ".ini", ".msk"})
        EXPECT_EQ(Read_File(folder + "/Beta" + suffix), Read_File(Skin_File(std::string("Beta") + suffix)))
            << suffix;
}

// The dialog asks before it names a file that is there; the archive is
// still never written over it, and the window says so.
TEST_F(ShareTest, NeverWritesOverAFileThatIsThere)
{
    const std::string archive = Sources() + "/taken.zip";
    Write_File(archive, "mine");
    When_Shown<QMessageBox>(&window, [](QMessageBox *asked) { asked->button(QMessageBox::Yes)->click(); });
    Share("Alpha", archive);

    EXPECT_EQ(Read_File(archive), std::string("mine"));
    ASSERT_EQ(fixture.messages.size(), 1u);
    EXPECT_EQ(fixture.messages[0].prompt, Text("\u201c%1\u201d is there already and was not replaced: nothing was "
                                               "written. Share the skin under another name, or move that file "
                                               "away first.")
                                              .arg(QDir::toNativeSeparators(QString::fromStdString(archive))));
}

} // namespace
