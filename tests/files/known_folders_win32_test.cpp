// The user's known folders as the file layer finds them: the same folders
// that a fresh Windows account names in its environment (which the program
// does not read: a moved folder shows only through the known-folder call),
// in the program's spelling, with "/" between directories.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "files/known_folders.h"
#include "files/path_spelling.h"

namespace {

using files::Known_Folder;

std::string Environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

TEST(Known_Folder_Path, GivesTheUsersFoldersInTheProgramsSpelling)
{
    const std::string application_data = Environment("APPDATA"), profile = Environment("USERPROFILE");
    ASSERT_FALSE(application_data.empty() || profile.empty()) << "the account names no folders";
    EXPECT_EQ(files::Known_Folder_Path(Known_Folder::Roaming_Application_Data),
              files::Program_Spelling(application_data));
    EXPECT_EQ(files::Known_Folder_Path(Known_Folder::Documents), files::Program_Spelling(profile + "\\Documents"));
}

} // namespace
