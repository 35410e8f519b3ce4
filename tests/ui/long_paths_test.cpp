// A skins directory whose path is longer than 300 characters, past what
// Windows takes in a path's plain form: the skins list, the chooser opens
// it, the preview reads its pictures and a save writes there.
#include <filesystem>
#include <string>

#include <QColor>
#include <QDir>
#include <QString>
#include <gtest/gtest.h>

#include "session/mixing_session.h"
#include "support/scratch_dir.h"
#include "support/skin_pictures.h"
#include "support/test_files.h"
#include "ui/picture_file.h"
#include "ui/widgets/directory_picker.h"

namespace {

namespace fs = std::filesystem;
using session::Side;

class Preview_Paths : public session::Listener
{
public:
    void Preview_Requested(const std::string &top_path, const std::string &bottom_path) override
    {
        top = top_path;
        bottom = bottom_path;
    }
    std::string top, bottom;
};

class Deep_Skins_Directory : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string path = scratch.Path();
        for (const char letter : {'a', 'b', 'c'})
            path += "/" + std::string(100, letter);
        skins = path + "/Skins";
        ASSERT_GT(skins.size(), 300u);
        fs::create_directories(fs::u8path(skins + "/Sub"));
        test_support::Write_Skin(skins, {"Alpha", Qt::red, Qt::green, Qt::blue, "[alpha]\r\n", "T1\r\nB1\r\n"});
        test_support::Write_Skin(skins, {"Beta", Qt::yellow, Qt::cyan, Qt::magenta, "[beta]\r\n", "T2\r\nB2\r\n"});
    }

    test_support::Scratch_Dir scratch;
    std::string skins;
};

TEST_F(Deep_Skins_Directory, ListsPreviewsAndSaves)
{
    session::Mixing_Session mixing;
    Preview_Paths preview;
    mixing.Set_Listener(&preview);
    mixing.Set_Directory(skins);
    mixing.Reload_Catalogue();
    ASSERT_EQ(mixing.Catalogue(), (std::vector<std::string>{"Alpha", "Beta"}));

    mixing.Select(Side::Top, 0);
    mixing.Select(Side::Bottom, 1);
    mixing.Request_Preview();
    for (const auto &[path, colour] :
         {std::pair{preview.top, QColor(Qt::red)}, {preview.bottom, QColor(Qt::cyan)}}) {
        const std::optional<ui::Picture_File> file = ui::Read_Picture_File(path);
        ASSERT_TRUE(file) << path;
        const std::optional<QImage> picture = ui::Decode_Picture(file->bytes);
        ASSERT_TRUE(picture) << path;
        EXPECT_EQ(picture->pixelColor(0, 0), colour) << path;
    }

    const session::Save_Result saved = mixing.Save("Mixed");
    EXPECT_TRUE(saved.Done());
    EXPECT_EQ(mixing.Catalogue(), (std::vector<std::string>{"Alpha", "Beta", "Mixed"}));
    EXPECT_EQ(test_support::Read_File(skins + "/Mixed.msk"), "T1\r\nB2\r\n");
    EXPECT_EQ(test_support::Read_File(skins + "/Mixed2.bmp"), test_support::Read_File(skins + "/Beta2.bmp"));
}

TEST_F(Deep_Skins_Directory, TheChooserOpensItAndItsSubdirectories)
{
    ui::Directory_Picker chooser;
    ASSERT_TRUE(chooser.Set_Path(QString::fromStdString(skins)));
    EXPECT_EQ(QDir::fromNativeSeparators(chooser.Path()), QDir::fromNativeSeparators(QString::fromStdString(skins)));
    const QString sub = QString::fromStdString(skins + "/Sub");
    const QList<QListWidgetItem *> found = chooser.findItems(QStringLiteral("Sub"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(QDir::fromNativeSeparators(found[0]->data(ui::Directory_Picker::Path_Role).toString()),
              QDir::fromNativeSeparators(sub));
    EXPECT_TRUE(chooser.Set_Path(sub));
}

} // namespace
