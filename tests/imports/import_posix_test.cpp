// Imports from folders that only POSIX file systems can hold: names that
// are no skin names here, links, and a skins folder the import cannot write.
#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "import_fixture.h"
#include "skins/skin_name.h"
#include "support/permissions_posix.h"
#include "support/scratch_dir.h"

namespace {

using namespace import_suites;
using test_support::Scratch_Dir;

// Each test starts with a scratch directory of its own and an empty Skins folder in it, so a
// comparison with Files_In(skins_) accounts for everything the import put there.
class Import_Posix : public testing::Test
{
protected:
    Import_Posix() { std::filesystem::create_directory(skins_); }

    Scratch_Dir scratch_;
    // Built from scratch_, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    const std::string skins_ = scratch_.Path("Skins");
};

// Whatever the rule of this system refuses is skipped with its reason and
// leaves nothing; what it takes comes in whole.
TEST_F(Import_Posix, NamesAreTakenOrRefusedByTheSkinNameRule)
{
    const std::vector<std::string> names = {"tab\there", "bell\a", "not utf-8 \xff\xfe", "new\nline", " spaced "};
    const std::string pack = scratch_.Path("pack");
    for (const std::string &name : names)
        Write_Files(pack, Skin_Files(name));
    const imports::Import_Result result = imports::Import_Skins(skins_, {pack}, {});

    Files expected;
    std::size_t refused = 0;
    for (const std::string &name : names) {
        // The expectation comes from the same rule the import is to follow, so the test holds
        // whichever names this system's rule takes. It checks that the import agrees with the
        // rule, not what the rule says.
        if (skins::Is_Skin_Name(name))
            expected = Joined(expected, Skin_Files(name));
        else
            ++refused;
    }
    EXPECT_EQ(Files_In(skins_), expected);
    // One entry for each refused name, not one for each of its five files.
    ASSERT_EQ(result.skipped.size(), refused);
    for (const imports::Skipped_Skin &skin : result.skipped)
        EXPECT_EQ(skin.reason, imports::Skip_Reason::Not_A_Skin_Name);
}

TEST_F(Import_Posix, LinksInAFolderAreLeftOutNeverFollowed)
{
    const std::string outside = scratch_.Path("outside");
    Write_Files(outside, Skin_Files("Secret"));
    const std::string pack = scratch_.Path("pack");
    Write_Files(pack, Skin_Files("Ocean"));
    // The link's own name ends like a skin's picture, so the name alone would not keep it out; it
    // has to be seen to be a link.
    std::filesystem::create_symlink(outside + "/Secret2.bmp", pack + "/Linked2.bmp");
    std::filesystem::create_directory_symlink(outside, pack + "/Folder");
    const imports::Import_Result result = imports::Import_Skins(skins_, {pack}, {});

    EXPECT_EQ(Files_In(skins_), Skin_Files("Ocean"));
    std::map<std::string, imports::Left_Out_Reason> left_out;
    for (const imports::Left_Out_File &file : result.left_out)
        left_out[file.file.entry] = file.file.reason;
    // Nothing from inside Folder is listed, which shows that the linked folder was not entered.
    // The map makes the order of the reports irrelevant.
    EXPECT_EQ(left_out, (std::map<std::string, imports::Left_Out_Reason>{
                            {"Folder", imports::Left_Out_Reason::Not_A_File},
                            {"Linked2.bmp", imports::Left_Out_Reason::Not_A_File}}));
}

// Run as a user that permissions hold back (root reads every folder).
TEST_F(Import_Posix, AFolderThatCannotBeReadRefusesTheWholeSource)
{
    const std::string pack = scratch_.Path("pack");
    Write_Files(pack, Skin_Files("Ocean"));
    Write_Files(pack + "/Locked", Skin_Files("Wave"));
    // The check may run as another user, who must be able to pass through these folders and write
    // into Skins. Otherwise an empty Skins folder could come from the wrong permission, and not
    // from Locked.
    for (const std::string &open : {scratch_.Path(), skins_, pack})
        ::chmod(open.c_str(), 0777);
    ::chmod((pack + "/Locked").c_str(), 0);
    // Gives 0 for success and 1 for failure, because a single number is all that
    // Exit_Code_As_Nobody and the direct call both hand back.
    const auto refused_whole = [&] {
        const imports::Import_Result result = imports::Import_Skins(skins_, {pack}, {});
        const bool unreadable = result.refused.size() == 1
                             && result.refused[0].reason == imports::Refused_Source::Reason::Unreadable
                             && result.refused[0].error == EACCES;
        // Ocean could be read without trouble, yet it must not be imported either: one unreadable
        // folder refuses the source as a whole.
        return unreadable && result.imported.empty() && Files_In(skins_).empty() ? 0 : 1;
    };
    const int code = test_support::Running_As_Root() ? test_support::Exit_Code_As_Nobody(refused_whole)
                                                     : refused_whole();
    ::chmod((pack + "/Locked").c_str(), 0755);
    EXPECT_EQ(code, 0);
}

} // namespace
