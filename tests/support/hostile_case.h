#pragma once
// The harness of the hostile-file suites: hostile files and failing file
// systems under the window.
//
// Every case runs the window on a program directory of its own and is held
// to the same rules besides its own expected behaviour: it finishes (a
// watchdog ends a case that hangs), a huge input never comes into memory
// whole, nothing is written outside the skins directory except the settings
// file at close, no file that was in the skins directory is damaged, both
// lists hold the same names with each label naming its list's selection,
// and the hourglass is gone once the window is idle.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include <QColor>
#include <QLineEdit>
#include <QListView>
#include <QString>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/file_snapshot.h"
#include "support/skin_window.h"
#include "support/tagged_lines.h"
#include "support/test_files.h"
#include "support/list_views.h"
#include "ui/message_boxes.h"
#include "ui/preview_skins.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"
#include "ui_skinner.h"

namespace test_support {

constexpr std::size_t MiB = 1024 * 1024;
inline const std::vector<std::string> None; // no changes, no files

inline const Tiny_Skin Alpha{"Alpha",           QColor(200, 0, 0), QColor(0, 200, 0),
                             QColor(0, 0, 200), "[alpha]\r\n",     "T1 alpha\r\nB1 alpha\r\n"};
inline const Tiny_Skin Beta{"Beta",       QColor(250, 250, 0),     QColor(0, 250, 250), QColor(250, 0, 250),
                            "[beta]\r\n", "T2 beta\r\nB2 beta\r\n"};
// Good pictures for the skin "Bad", whose other files are the hostile ones.
inline const Tiny_Skin Bad{"Bad",       QColor(90, 90, 90),    QColor(120, 60, 30), QColor(30, 60, 120),
                           "[bad]\r\n", "T3 bad\r\nB3 bad\r\n"};

std::string Random_Bytes(std::size_t count, unsigned seed);

// A file of `size` bytes that starts with `start` and is a hole after it:
// it takes no room on disk and reads as NUL bytes.
void Write_Sparse(const std::string &path, const std::string &start, std::size_t size);

// ------------------------------------------------------------ one case's run

// Where a case's files lie: the fixture's program directory, its skins
// directory and the user's configuration directory.
class Home
{
public:
    explicit Home(const Skin_Window &fixture) : fixture_(fixture) {}

    std::string Program() const { return fixture_.Program_Directory(); }
    std::string Skins() const { return fixture_.Skins_Directory(); }
    std::string Skin_File(const std::string &name) const { return Skins() + "/" + name; }
    std::string Settings_File() const { return Program() + "/quarvel.ini"; }
    std::string Config() const { return fixture_.Config_Directory(); }

private:
    const Skin_Window &fixture_;
};

// One case's window and files. What a case changes about its surroundings
// for its length (a mount, a directory's permissions) it undoes through
// at_end, last change first, before its files are removed.
class Case_Run
{
public:
    Skin_Window fixture{{}, Window_Start::Later};
    ui::Skinner *const window = &fixture.Window();
    Home home{fixture};
    std::vector<std::function<void()>> at_end;
    std::string skip_reason;
    Tree_State outside_before; // the program and configuration directories, the skins aside
    Tree_State skins_before;

    Case_Run() = default;
    Case_Run(const Case_Run &) = delete;
    Case_Run &operator=(const Case_Run &) = delete;
    ~Case_Run()
    {
        for (auto undo = at_end.rbegin(); undo != at_end.rend(); ++undo)
            (*undo)();
    }

    void Skip(const std::string &reason) { skip_reason = reason; }

    void Write_Skins(const std::vector<Tiny_Skin> &skins)
    {
        for (const Tiny_Skin &skin : skins)
            Write_Skin(home.Skins(), skin);
    }

    void Remember_Skins() { skins_before = Snapshot(home.Skins()); }
    // "program/..." and "config/..." entries.
    Tree_State Outside_Skins() const
    {
        Tree_State state;
        for (const auto &[path, entry] : Snapshot(home.Program(), {"Skins"}))
            state["program/" + path] = entry;
        for (const auto &[path, entry] : Snapshot(home.Config()))
            state["config/" + path] = entry;
        return state;
    }

    void Start()
    {
        fixture.Start();
        fixture.Show();
    }

    const std::vector<Message> &Messages() const { return fixture.messages; }

    // The platform's close command, as from the title bar.
    void Close()
    {
        EXPECT_TRUE(window->windowHandle()->close());
        EXPECT_FALSE(window->isVisible());
    }

    void Click(QWidget *control)
    {
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    }

    void Click_Item(QListView *list, int row)
    {
        ASSERT_LT(row, Count(list));
        preview_skins::Click_Item(list, row);
    }

    // Types the name into the name field as a user does (a click, Ctrl+A and
    // typing over the whole text) and clicks the save button; the question is
    // answered `answer`.
    void Save_As(const QString &name, QMessageBox::StandardButton answer = QMessageBox::Yes)
    {
        Click(window->Form().Name_Field);
        QTest::keyClick(window->Form().Name_Field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window->Form().Name_Field, Qt::Key_Delete);
        QTest::keyClicks(window->Form().Name_Field, name);
        fixture.answers.push_back(answer);
        Click(window->Form().Save_Button);
    }

    // The names in the skins directory, sorted.
    std::vector<std::string> Skins_Files() const
    {
        std::vector<std::string> names;
        std::error_code error;
        for (std::filesystem::directory_iterator entry(home.Skins(), error), end; !error && entry != end;
             entry.increment(error))
            names.push_back(entry->path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The question, then one message that names each of `files` of the new
// skin as not written.
void Expect_Told_Unwritten(const Case_Run &run, const std::vector<std::string> &files);

void Expect_Idle_And_In_Step(ui::Skinner &window);

// The files of a new skin "Mixed" that exist after a save, and where each
// came from: an existing file of the skins directory (copied byte for byte),
// or nothing (not written).
struct Made_File {
    const char *suffix;
    std::optional<std::string> copied_from;
};

void Expect_Made_Files(const Case_Run &run, const std::vector<Made_File> &files);

// No temporary file of a copy is left behind, and nothing but the new skin's
// five files was added.
void Expect_Only_New_Skin_Added(const Case_Run &run, const std::vector<std::string> &before);

// When the save made the new skin's bottom picture, the new skin is listed
// and selected in both lists; otherwise both lists stand on their first skin.
void Expect_Selection_After_Save(ui::Skinner &window, bool listed);

// ------------------------------------------------------------ a case

struct Hostile_Case {
    std::string name;
    // Lays out the program directory before the window starts; may skip.
    std::function<void(Case_Run &)> prepare;
    // Drives the started window and checks what it must do.
    std::function<void(Case_Run &)> act;
    // Checks the settings file once the window has closed.
    std::function<void(Case_Run &)> after_close = {};
    // The input is huge: the case must keep its memory growth small.
    bool huge = false;
};

inline void PrintTo(const Hostile_Case &c, std::ostream *out)
{
    *out << c.name;
}

inline std::string Case_Name(const ::testing::TestParamInfo<Hostile_Case> &info)
{
    return info.param.name;
}

// Runs the case under the rules above, in the current test.
void Run_Hostile_Case(const Hostile_Case &c);

} // namespace test_support
