#include "support/hostile_case.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>

#include <QApplication>

#include "support/process_memory.h"
#include "support/watchdog.h"
#include "support/window_messages.h"
#include "ui/widgets/label.h"
#include "ui_skinner.h"

namespace test_support {
namespace {

namespace fs = std::filesystem;
using preview_skins::Items;

// Generous: a case takes seconds; only a hang comes near this.
constexpr auto Case_Time_Limit = std::chrono::seconds(180);
// The huge inputs are hundreds of megabytes; the window may hold buffers,
// never the file.
constexpr std::size_t Memory_Growth_Limit = 64 * MiB;

// Compares two files a block at a time: the files may be huge.
bool Same_Bytes(const std::string &first, const std::string &second)
{
    std::ifstream a(first, std::ios::binary), b(second, std::ios::binary);
    if (!a || !b)
        return false;
    std::vector<char> block_a(1 << 16), block_b(1 << 16);
    for (;;) {
        a.read(block_a.data(), static_cast<std::streamsize>(block_a.size()));
        b.read(block_b.data(), static_cast<std::streamsize>(block_b.size()));
        if (a.gcount() != b.gcount() || !std::equal(block_a.begin(), block_a.begin() + a.gcount(), block_b.begin()))
            return false;
        if (a.gcount() == 0)
            return true;
    }
}

// The close writes the settings file: beside the program, or in the user's
// configuration directory when the program directory is read-only.
bool Is_Settings_Change(const std::string &change)
{
    for (const char *kind : {"added ", "changed "}) {
        const std::string prefix = kind;
        if (change == prefix + "program/quarvel.ini" || change.rfind(prefix + "config", 0) == 0)
            return true;
    }
    return false;
}

} // namespace

std::string Random_Bytes(std::size_t count, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (char &byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

void Write_Sparse(const std::string &path, const std::string &start, std::size_t size)
{
    Write_File(path, start);
    std::error_code error;
    fs::resize_file(path, size, error);
    ASSERT_FALSE(error) << path;
}

void Expect_Told_Unwritten(const Case_Run &run, const std::vector<std::string> &files)
{
    ASSERT_EQ(run.Messages().size(), 2u) << "the question, then what was not written";
    const QString said = run.Messages()[1].prompt;
    EXPECT_TRUE(said.startsWith(Message_Text("The new skin could not be written whole:"))) << said.toStdString();
    for (const std::string &file : files)
        EXPECT_TRUE(said.contains("\n" + QString::fromStdString(file))) << file;
}

void Expect_Idle_And_In_Step(ui::Skinner &window)
{
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass stayed";
    EXPECT_EQ(Items(window.Form().Top_List), Items(window.Form().Bottom_List));
    const auto selected = [](const QListView *list) { return Row(list) >= 0 ? Item(list, Row(list)) : QString(); };
    EXPECT_EQ(window.Form().Top_Name_Label->text(), selected(window.Form().Top_List));
    EXPECT_EQ(window.Form().Bottom_Name_Label->text(), selected(window.Form().Bottom_List));
}

void Expect_Made_Files(const Case_Run &run, const std::vector<Made_File> &files)
{
    for (const Made_File &file : files) {
        const std::string made = run.home.Skin_File(std::string("Mixed") + file.suffix);
        SCOPED_TRACE(made);
        if (!file.copied_from) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(made))) << "written although it should fail";
            continue;
        }
        ASSERT_TRUE(fs::is_regular_file(made));
        EXPECT_TRUE(Same_Bytes(made, run.home.Skin_File(*file.copied_from)))
            << "not a copy of " << *file.copied_from;
    }
}

void Expect_Only_New_Skin_Added(const Case_Run &run, const std::vector<std::string> &before)
{
    for (const std::string &entry : run.Skins_Files()) {
        const std::vector<std::string> new_skin = {"Mixed1.bmp", "Mixed2.bmp", "Mixed3.bmp", "Mixed.ini",
                                                   "Mixed.msk"};
        const auto listed_in = [&entry](const std::vector<std::string> &names) {
            return std::find(names.begin(), names.end(), entry) != names.end();
        };
        EXPECT_TRUE(listed_in(before) || listed_in(new_skin)) << "left behind: " << entry;
    }
}

void Expect_Selection_After_Save(ui::Skinner &window, bool listed)
{
    for (QListView *list : {window.Form().Top_List, window.Form().Bottom_List}) {
        if (listed) {
            ASSERT_GE(Row(list), 0);
            EXPECT_EQ(Item(list, Row(list)), QStringLiteral("Mixed"));
        } else if (Count(list) > 0) {
            EXPECT_EQ(Row(list), 0);
        }
    }
}

void Run_Hostile_Case(const Hostile_Case &c)
{
    const Watchdog watchdog("hostile case " + c.name, Case_Time_Limit);
    Case_Run run;
    c.prepare(run);
    if (!run.skip_reason.empty())
        GTEST_SKIP() << run.skip_reason;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    run.outside_before = run.Outside_Skins();
    run.Remember_Skins();

    run.Start();
    ASSERT_FALSE(::testing::Test::HasFailure());
    // Where the peak cannot be reset (Windows keeps one for the process's
    // whole life) it is the process's peak so far: the growth measured is
    // then at least the case's own.
    Reset_Peak_Resident();
    const std::size_t resident = Resident_Bytes();
    c.act(run);
    if (c.huge) {
        const std::size_t peak = Peak_Resident_Bytes();
        const std::size_t growth = peak > resident ? peak - resident : 0;
        ::testing::Test::RecordProperty("peak_memory_growth_bytes", std::to_string(growth));
        EXPECT_LT(growth, Memory_Growth_Limit) << "the huge input came into memory";
    }
    Expect_Idle_And_In_Step(*run.window);
    EXPECT_EQ(Changes_Between(run.outside_before, run.Outside_Skins()), None)
        << "written outside the skins directory";

    run.Close();
    std::vector<std::string> changes = Changes_Between(run.outside_before, run.Outside_Skins());
    changes.erase(std::remove_if(changes.begin(), changes.end(), Is_Settings_Change), changes.end());
    EXPECT_EQ(changes, None) << "the close wrote more than the settings file";
    if (c.after_close)
        c.after_close(run);
    EXPECT_EQ(Damaged_Entries(run.skins_before, run.home.Skins()), None) << "an existing skin file was damaged";
}

} // namespace test_support
