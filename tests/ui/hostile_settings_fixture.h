#pragma once
// The damaged settings suites' fixture: what the window must start with, a
// settings file the close must leave byte for byte, and something that is no
// settings file under its name (see support/hostile_case.h for the rules
// every case keeps).
#include <functional>
#include <memory>
#include <string>

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "files/path_spelling.h"
#include "support/hostile_case.h"
#include "ui_skinner.h"

namespace hostile_settings_suites {

using namespace test_support;
using preview_skins::Items;

// Language and directory the window must start with.
struct Started_With {
    const char *code;
    bool stored_directory; // the skins directory is read from the file
};

inline void Expect_Start(Case_Run &run, const Started_With &start)
{
    ui::Skinner &window = *run.window;
    EXPECT_EQ(QString::fromStdString(window.Session().Language_Code()), QString::fromUtf8(start.code));
    if (start.stored_directory) {
        EXPECT_EQ(window.Session().Directory(), run.home.Skins());
        EXPECT_EQ(Items(window.Form().Top_List), QStringList({"Alpha", "Beta"}));
    }
}

// The settings file holds `content` at start; after the close it holds
// exactly the same bytes (both keys rewritten with the values they had).
inline Hostile_Case Settings_Kept_Case(const std::string &name, std::function<std::string(const Home &)> content,
                                       Started_With start)
{
    auto written = std::make_shared<std::string>();
    Hostile_Case c;
    c.name = "Settings" + name;
    c.prepare = [content, written](Case_Run &run) {
        run.Write_Skins({Alpha, Beta});
        *written = content(run.home);
        Write_File(run.home.Settings_File(), *written);
    };
    c.act = [start](Case_Run &run) { Expect_Start(run, start); };
    c.after_close = [written](Case_Run &run) {
        EXPECT_TRUE(Read_File(run.home.Settings_File()) == *written) << "the settings file was rewritten";
    };
    return c;
}

// The directory as the close writes it back: spelt as the system spells it.
inline std::string Skins_Line(const Home &home, const char *end = "\n")
{
    return "Repertoire=" + files::Native_Spelling(home.Skins()) + end;
}

// Something that is no settings file stands under its name: the defaults
// apply, and the close leaves it alone.
inline Hostile_Case Settings_Not_A_File_Case(const std::string &name, std::function<void(const std::string &)> make)
{
    Hostile_Case c;
    c.name = "Settings" + name;
    c.prepare = [make](Case_Run &run) {
        run.Write_Skins({Alpha, Beta});
        make(run.home.Settings_File());
    };
    c.act = [](Case_Run &run) { Expect_Start(run, {"FR", true}); };
    c.after_close = [](Case_Run &run) {
        for (const std::string &change : Changes_Between(run.outside_before, run.Outside_Skins()))
            EXPECT_EQ(change.find("program/quarvel.ini"), std::string::npos)
                << "the close touched what stands under the settings file's name: " << change;
    };
    return c;
}

class HostileSettings : public ::testing::TestWithParam<Hostile_Case>
{
};

} // namespace hostile_settings_suites
