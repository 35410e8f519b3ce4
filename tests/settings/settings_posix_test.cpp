// The settings file where POSIX alone can try it: a FIFO under its name, and
// a directory whose name holds a backslash, which is a byte of a name here.
#include <sys/stat.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "settings/profile.h"
#include "settings/settings.h"
#include "support/scratch_dir.h"

using test_support::Scratch_Dir;

namespace {

TEST(Read_Settings, AFifoGivesNothing)
{
    Scratch_Dir dir;
    ASSERT_EQ(::mkfifo(dir.Path("fifo.ini").c_str(), 0600), 0);
    EXPECT_EQ(settings::Read_Settings(dir.Path("fifo.ini")), std::nullopt);
}

TEST(Write_Settings, ABackslashInTheDirectoryIsKept)
{
    Scratch_Dir dir;
    const std::string path = settings::Settings_Path(dir.Path());
    const std::string directory = "/home/me/a\\b";
    ASSERT_TRUE(settings::Write_Settings(path, {directory, lang::Language::English}));
    EXPECT_EQ(settings::Read_Profile_String(path, "Skins", "Repertoire", ""), directory);
    const std::optional<settings::Settings> read = settings::Read_Settings(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->directory, directory);
}

} // namespace
