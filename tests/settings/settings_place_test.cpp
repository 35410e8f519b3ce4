// Where the settings file is read and written: beside the program, or in the
// user's configuration directory when the program directory cannot be written.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "files/directories.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"
#include "settings/settings_place.h"

using test_support::Scratch_Dir;

using files::Is_Read_Only_Directory;
using settings::Place_Settings;

namespace {

class Settings_Place_Rule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::create_directory(Program()));
        ASSERT_TRUE(std::filesystem::create_directory(Config()));
    }

    std::string Program() const { return dir.Path("program"); }
    std::string Config() const { return dir.Path("config"); }
    std::string Beside_Program() const { return Program() + "/quarvel.ini"; }
    std::string In_Config() const { return Config() + "/quarvel.ini"; }

    Scratch_Dir dir;
};

TEST_F(Settings_Place_Rule, WritableProgramDirectoryKeepsTheFileBesideTheProgram)
{
    // A copy in the configuration directory does not matter then.
    dir.Write("config/quarvel.ini", "[Skins]\nLangue=EN\n");
    const settings::Settings_Place place = Place_Settings(Program(), Config(), false);
    EXPECT_EQ(place.read_path, Beside_Program());
    EXPECT_EQ(place.write_path, Beside_Program());
    EXPECT_EQ(place.directory_to_create, "");
}

TEST_F(Settings_Place_Rule, ReadOnlyProgramDirectoryWritesToTheConfigurationDirectory)
{
    // First run as that user: the program's own copy (if any) is read, the
    // writing goes to the configuration directory, made when missing.
    const std::string missing_config = dir.Path("config/not/yet");
    settings::Settings_Place place = Place_Settings(Program(), missing_config, true);
    EXPECT_EQ(place.read_path, Beside_Program());
    EXPECT_EQ(place.write_path, missing_config + "/quarvel.ini");
    EXPECT_EQ(place.directory_to_create, missing_config);

    // Once the user's copy exists it is read.
    dir.Write("config/quarvel.ini", "[Skins]\nLangue=EN\n");
    place = Place_Settings(Program(), Config(), true);
    EXPECT_EQ(place.read_path, In_Config());
    EXPECT_EQ(place.write_path, In_Config());
}

TEST_F(Settings_Place_Rule, AnUnreadableCopyInTheConfigurationDirectoryIsNotRead)
{
    // A directory of that name stands for any copy that cannot be opened.
    ASSERT_TRUE(std::filesystem::create_directory(In_Config()));
    const settings::Settings_Place place = Place_Settings(Program(), Config(), true);
    EXPECT_EQ(place.read_path, Beside_Program());
    EXPECT_EQ(place.write_path, In_Config());
}

TEST_F(Settings_Place_Rule, NoConfigurationDirectoryLeavesTheProgramDirectory)
{
    const settings::Settings_Place place = Place_Settings(Program(), "", true);
    EXPECT_EQ(place.read_path, Beside_Program());
    EXPECT_EQ(place.write_path, Beside_Program());
    EXPECT_EQ(place.directory_to_create, "");
}

TEST(Read_Only_Directory, MissingOrNotADirectoryOrWritableIsNot)
{
    Scratch_Dir dir;
    const std::string file = dir.Write("file", "x");
    EXPECT_FALSE(Is_Read_Only_Directory(dir.Path("missing")));
    EXPECT_FALSE(Is_Read_Only_Directory(file));
    EXPECT_FALSE(Is_Read_Only_Directory(""));
    EXPECT_FALSE(Is_Read_Only_Directory(dir.Path()));
}

} // namespace
