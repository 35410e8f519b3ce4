// Where the program keeps its settings and skins: beside itself when it has a
// directory of its own, in the user's directories when it is installed; and
// the first start of an installed program, which makes the user's skins
// directory from the sample skins.
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "files/directories.h"
#include "settings/program_places.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

#include "first_start_fixture.h"

using test_support::Read_File;
using test_support::Scratch_Dir;

namespace {

using files::Make_Directories;
using settings::Place_Program;
using settings::Prepare_Skins_Directory;
using settings::Program_Places;

using program_places_suites::First_Start;
using program_places_suites::Installed;
using program_places_suites::Sample_Files;

TEST(Program_Places_Rule, BesideTheProgramKeepsSettingsAndSkinsThere)
{
    for (const bool read_only : {false, true}) {
        const Program_Places places = Place_Program({}, "/opt/q", {"/home/u/.config/Quarvel", "/d"}, read_only);
        EXPECT_EQ(places.default_skins_directory, "/opt/q/Skins");
        EXPECT_EQ(places.sample_skins_directory, "");
        // The settings follow the rule of a program kept beside itself.
        const settings::Settings_Place rule = settings::Place_Settings("/opt/q", "/home/u/.config/Quarvel",
                                                                       read_only);
        EXPECT_EQ(places.settings.write_path, rule.write_path) << read_only;
        EXPECT_EQ(places.settings.directory_to_create, rule.directory_to_create) << read_only;
    }
}

TEST(Program_Places_Rule, InstalledKeepsEverythingInTheUsersDirectories)
{
    // Whether the program directory can be written makes no difference:
    // root can write anywhere and must still write nothing under the prefix.
    for (const bool read_only : {false, true}) {
        const Program_Places places = Place_Program(Installed, "/usr/bin",
                                                    {"/home/u/.config/Quarvel", "/home/u/.local/share/Quarvel"},
                                                    read_only);
        EXPECT_EQ(places.settings.read_path, "/home/u/.config/Quarvel/quarvel.ini");
        EXPECT_EQ(places.settings.write_path, "/home/u/.config/Quarvel/quarvel.ini");
        EXPECT_EQ(places.settings.directory_to_create, "/home/u/.config/Quarvel");
        EXPECT_EQ(places.default_skins_directory, "/home/u/.local/share/Quarvel/Skins");
        EXPECT_EQ(places.sample_skins_directory, "/usr/bin/../share/quarvel/Skins");
    }
}

TEST(Program_Places_Rule, InstalledWithoutUserDirectoriesWritesNothing)
{
    const Program_Places places = Place_Program(Installed, "/usr/bin", {}, false);
    EXPECT_EQ(places.settings.write_path, "");
    // The samples are read where they are; nothing is prepared.
    EXPECT_EQ(places.default_skins_directory, "/usr/bin/../share/quarvel/Skins");
    EXPECT_EQ(places.sample_skins_directory, "");
    EXPECT_TRUE(Prepare_Skins_Directory(places).empty());
}

// A program directory that could not be known ("") is never taken for
// another one, the root or the working directory: beside the program there
// is then no settings file to read or write, not even the user's, and no
// skins directory; installed, the user's directories serve, without samples.
TEST(Program_Places_Rule, AProgramDirectoryNotKnownNamesNoPlaceOfItsOwn)
{
    for (const bool read_only : {false, true}) {
        const Program_Places beside = Place_Program({}, "", {"/home/u/.config/Quarvel", "/d"}, read_only);
        EXPECT_EQ(beside.settings.read_path, "");
        EXPECT_EQ(beside.settings.write_path, "");
        EXPECT_EQ(beside.settings.directory_to_create, "");
        EXPECT_EQ(beside.default_skins_directory, "");
        EXPECT_EQ(beside.sample_skins_directory, "");
    }
    const Program_Places installed =
        Place_Program(Installed, "", {"/home/u/.config/Quarvel", "/home/u/.local/share/Quarvel"}, false);
    EXPECT_EQ(installed.settings.write_path, "/home/u/.config/Quarvel/quarvel.ini");
    EXPECT_EQ(installed.default_skins_directory, "/home/u/.local/share/Quarvel/Skins");
    EXPECT_EQ(installed.sample_skins_directory, "");
    EXPECT_EQ(Place_Program(Installed, "", {}, false).default_skins_directory, "");
}

TEST_F(First_Start, MakesThePrivateSkinsDirectoryWithCopiesOfTheSamples)
{
    const Program_Places places = Places();
    EXPECT_TRUE(Prepare_Skins_Directory(places).empty());
    for (const std::string &name : Sample_Files)
        EXPECT_EQ(Read_File(Skins() + "/" + name), "sample " + name);
}

TEST_F(First_Start, AnExistingSkinsDirectoryIsLeftAsItIs)
{
    const Program_Places places = Places();
    ASSERT_TRUE(Prepare_Skins_Directory(places).empty());
    // The user deletes one sample and changes another: both stay so.
    std::filesystem::remove(Skins() + "/Classic1.bmp");
    dir.Write("home/data/Skins/Classic.msk", "mine");
    EXPECT_TRUE(Prepare_Skins_Directory(places).empty());
    EXPECT_FALSE(std::filesystem::exists(Skins() + "/Classic1.bmp"));
    EXPECT_EQ(Read_File(Skins() + "/Classic.msk"), "mine");
}

TEST_F(First_Start, FailuresAreGivenBack)
{
    // Something other than a directory where the data directory should be.
    dir.Write("home", "a file");
    std::vector<settings::Preparation_Failure> failures = Prepare_Skins_Directory(Places());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, Skins());
    EXPECT_EQ(failures[0].error, ENOTDIR);

    // Samples that are not where the program expects them.
    std::filesystem::remove(dir.Path("home"));
    std::filesystem::remove_all(dir.Path("usr/share"));
    failures = Prepare_Skins_Directory(Places());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, dir.Path("usr/bin/../share/quarvel/Skins"));
    EXPECT_EQ(failures[0].error, ENOENT);
    EXPECT_TRUE(std::filesystem::is_directory(Skins())) << "the directory itself is still made";
}


TEST(Make_Directories, MakesEachMissingParentOrSaysWhyNot)
{
    Scratch_Dir dir;
    dir.Write("file", "x");
    EXPECT_EQ(Make_Directories(dir.Path("a/b/c")), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path("a/b/c")));
    EXPECT_EQ(Make_Directories(dir.Path("a/b/c/")), 0) << "an existing directory is made already";
    EXPECT_EQ(Make_Directories(dir.Path("file")), ENOTDIR);
    EXPECT_EQ(Make_Directories(dir.Path("file/below")), ENOTDIR);
    EXPECT_EQ(Make_Directories(""), ENOENT);
}

} // namespace
