// The settings file as Windows programs write it: the directory with "\",
// which users may also type as "/"; inside the program a path has "/".
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "settings/profile.h"
#include "settings/settings.h"
#include "support/scratch_dir.h"

using test_support::Scratch_Dir;

namespace {

TEST(Write_Settings, DirectoryIsWrittenWithBackslashesAndReadEitherWay)
{
    Scratch_Dir dir;
    const std::string path = settings::Settings_Path(dir.Path());
    const std::string internal = "C:/My Skins/b\xc3\xa9", stored = "C:\\My Skins\\b\xc3\xa9";
    ASSERT_TRUE(settings::Write_Settings(path, {internal, lang::Language::English}));
    EXPECT_EQ(settings::Read_Profile_String(path, "Skins", "Repertoire", ""), stored);
    for (const std::string &spelling : {stored, internal}) {
        ASSERT_TRUE(settings::Write_Profile_String(path, "Skins", "Repertoire", spelling));
        const std::optional<settings::Settings> read = settings::Read_Settings(path);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->directory, internal) << spelling;
    }
}

} // namespace
