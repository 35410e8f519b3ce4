// Skins directories that POSIX alone can make fail under the window (see
// support/hostile_case.h for the rules every case keeps): read-only, on a full
// or nearly full file system.
#include <sys/statvfs.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include "support/hostile_case_posix.h"
#include "support/qt_printers.h"
#include "support/window_messages.h"
#include "ui/message_boxes.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui_skinner.h"

using test_support::Read_File;

namespace {

namespace fs = std::filesystem;
using namespace test_support;
using preview_skins::Items;

// A save of Alpha over Beta under "Mixed" in a skins directory that cannot
// be written: the question only, nothing written, both lists back on their
// first skin.
Hostile_Case Read_Only_Skins_Case()
{
    Hostile_Case c;
    c.name = "SkinsReadOnly";
    c.prepare = [](Case_Run &run) {
        Make_Read_Only(run, run.home.Skins(), [&run] { run.Write_Skins({Alpha, Beta}); });
    };
    c.act = [](Case_Run &run) {
        ui::Skinner &window = *run.window;
        run.Click_Item(window.Form().Bottom_List, 1);
        const std::vector<std::string> before = run.Skins_Files();
        run.Save_As(QStringLiteral("Mixed"));

        Expect_Told_Unwritten(run, {"Mixed1.bmp", "Mixed2.bmp", "Mixed3.bmp", "Mixed.ini", "Mixed.msk"});
        EXPECT_EQ(run.Skins_Files(), before);
        EXPECT_EQ(Items(window.Form().Top_List), QStringList({"Alpha", "Beta"}));
        EXPECT_EQ(Row(window.Form().Bottom_List), 0);
    };
    return c;
}

std::uintmax_t Free_Bytes(const std::string &directory)
{
    struct statvfs status {
    };
    if (::statvfs(directory.c_str(), &status) != 0)
        return 0;
    return static_cast<std::uintmax_t>(status.f_bavail) * status.f_frsize;
}

// Fills the file system of `directory` with a file until at most `keep`
// bytes are free.
void Fill_Up(const std::string &directory, std::uintmax_t keep)
{
    std::ofstream filler(directory + "/filler.dat", std::ios::binary);
    const std::string block(4096, 'f');
    while (Free_Bytes(directory) > keep && filler.write(block.data(), block.size()))
        filler.flush();
}

// A 1 MB file system for the skins. "Full": not one block free, so every
// copy fails (and leaves no temporary). "Nearly full": room for the small top
// picture but not for Beta's large bottom picture; the skin without its
// bottom picture is not listed, yet its name is taken.
Hostile_Case Full_File_System_Case(bool nearly)
{
    Hostile_Case c;
    c.name = nearly ? "SkinsOnANearlyFullFileSystem" : "SkinsOnAFullFileSystem";
    c.prepare = [nearly](Case_Run &run) {
        if (!Mount(run, run.home.Skins(), 1 * MiB))
            return;
        run.Write_Skins({Alpha, Beta});
        const QString large_bottom = QString::fromStdString(run.home.Skin_File("Beta2.bmp"));
        QImage picture(200, 200, QImage::Format_RGB888);
        picture.fill(Beta.bottom);
        ASSERT_TRUE(picture.save(large_bottom, "BMP"));
        Fill_Up(run.home.Skins(), nearly ? 32 * 1024 : 0);
    };
    c.act = [nearly](Case_Run &run) {
        ui::Skinner &window = *run.window;
        run.Click_Item(window.Form().Bottom_List, 1);
        const std::vector<std::string> before = run.Skins_Files();
        run.Save_As(QStringLiteral("Mixed"));

        Expect_Told_Unwritten(run, {"Mixed2.bmp"});
        Expect_Made_Files(run, {{"1.bmp", nearly ? std::optional<std::string>("Alpha1.bmp") : std::nullopt},
                                {"2.bmp", std::nullopt}});
        const std::string msk = Read_File(run.home.Skin_File("Mixed.msk")).value_or("");
        const std::string merged = "T1 alpha\r\nB2 beta\r\n";
        EXPECT_EQ(merged.compare(0, msk.size(), msk), 0) << "the lines written so far stay, nothing else";
        Expect_Only_New_Skin_Added(run, before);
        EXPECT_EQ(Items(window.Form().Top_List), QStringList({"Alpha", "Beta"}));
        Expect_Selection_After_Save(window, false);

        if (nearly) {
            run.Save_As(QStringLiteral("Mixed"));
            ASSERT_EQ(run.Messages().size(), 4u);
            EXPECT_EQ(run.Messages()[3].prompt, Message_Text("Sorry ! But this skin already exist !"));
        }
    };
    return c;
}

std::vector<Hostile_Case> Cases()
{
    return {Read_Only_Skins_Case(), Full_File_System_Case(false), Full_File_System_Case(true)};
}

class HostileSkinsDirectory : public ::testing::TestWithParam<Hostile_Case>
{
};

TEST_P(HostileSkinsDirectory, WindowCopesWithoutDamage)
{
    Run_Hostile_Case(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileSkinsDirectory, ::testing::ValuesIn(Cases()), Case_Name);

} // namespace
