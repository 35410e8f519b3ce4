// What the session suites share: a session on a scratch directory of skins,
// and a listener that writes down each report.
#ifndef QUARVEL_TESTS_SESSION_SESSION_FIXTURE_H
#define QUARVEL_TESTS_SESSION_SESSION_FIXTURE_H

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "session/mixing_session.h"
#include "support/scratch_dir.h"
#include "support/skin_writer.h"

namespace session_suites {

using session::Mixing_Session;
using session::Side;

// Whatever is not Side::Top is spelt "bottom".
inline const char *Side_Word(Side side)
{
    return side == Side::Top ? "top" : "bottom";
}

// Every report as one line, preview paths relative to the directory and
// spelt with "/" whatever the system's separator.
class Recorder : public session::Listener
{
public:
    // The separator goes into the prefix so that a match ends at the directory's boundary. A
    // directory "/tmp/s" gives the prefix "/tmp/s/", which fits "/tmp/s/A.bmp" but not
    // "/tmp/s2/A.bmp".
    explicit Recorder(std::string directory)
        : prefix_(std::move(directory) + char(std::filesystem::path::preferred_separator))
    {
    }

    std::vector<std::string> events;
    // What the user does while a save lets the view paint.
    std::function<void()> while_files_copied;

    void Catalogue_Will_Change() override { events.push_back("catalogue will change"); }
    void Catalogue_Changed() override { events.push_back("catalogue changed"); }
    void Selection_Changed(Side side, int index) override
    {
        events.push_back(std::string("select ") + Side_Word(side) + " " + std::to_string(index));
    }
    void Name_Changed(Side side, const std::string &name) override
    {
        events.push_back(std::string("name ") + Side_Word(side) + " " + name);
    }
    void Preview_Requested(const std::string &top, const std::string &bottom) override
    {
        events.push_back("preview " + Relative(top) + " " + Relative(bottom));
    }
    void Link_Changed(bool linked) override { events.push_back(linked ? "link on" : "link off"); }
    void Height_Changed(bool short_height) override
    {
        events.push_back(short_height ? "height short" : "height full");
    }
    void Language_Changed(lang::Language language) override
    {
        events.push_back(language == lang::Language::English ? "language EN" : "language FR");
    }
    void Mix_Starting() override { events.push_back("mix starting"); }
    void Files_Copied() override
    {
        events.push_back("files copied");
        if (while_files_copied)
            while_files_copied();
    }

private:
    // rfind with position 0 tries only the start of the path, which makes it a starts-with test.
    // With the prefix "/tmp/s/", "/tmp/s/A.bmp" becomes "A.bmp"; a path from elsewhere, or an
    // empty one, keeps its full length and only has its separators changed.
    std::string Relative(const std::string &path) const
    {
        std::string relative = path.rfind(prefix_, 0) == 0 ? path.substr(prefix_.size()) : path;
        std::replace(relative.begin(), relative.end(), char(std::filesystem::path::preferred_separator), '/');
        return relative;
    }
    std::string prefix_;
};

// A session on a directory of skins, listed once before recording starts.
class Session : public ::testing::Test
{
protected:
    // The listener is attached last, so the reports of setting the directory and of the first
    // listing do not land in events. A failed ASSERT_TRUE leaves only this function: the test body
    // goes on, with no listener attached.
    void List(const std::vector<std::string> &names)
    {
        for (const std::string &name : names)
            ASSERT_TRUE(test_support::Write_Skin_Files(dir.Path(), test_support::Skin_Files{name}));
        mixing.Set_Directory(dir.Path());
        mixing.Reload_Catalogue();
        mixing.Set_Listener(&recorder);
    }

    // Members are built in the order they are declared, and recorder takes dir.Path() when it is
    // built, so dir must stay above it.
    test_support::Scratch_Dir dir;
    test_support::Scratch_Dir program;
    Mixing_Session mixing;
    Recorder recorder{dir.Path()};
};

} // namespace session_suites

#endif
