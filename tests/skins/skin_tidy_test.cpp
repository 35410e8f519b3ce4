// A skin tidied as one unit: what it lacks, trashed with every file the
// catalogue finds for it, and renamed with claims that never replace.
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "skins/skin_members.h"
#include "skins/skin_rename.h"
#include "skins/skin_trash.h"
#include "support/scratch_dir.h"
#include "support/skin_writer.h"
#include "support/test_files.h"
#include "support/trash_home.h"

using test_support::Read_File;
using test_support::Scratch_Dir;

namespace {

using Names = std::set<std::string>;

// The five files SetUp leaves for Ocean; tests compare whole folder listings with this set, so a
// stray or lost file shows.
const Names Ocean = {"Ocean1.bmp", "Ocean2.bmp", "Ocean3.bmp", "Ocean.ini", "Ocean.msk"};

// "Ocean2" is a skin of its own, whose files begin as Ocean's do.
const Names Ocean2 = {"Ocean21.bmp", "Ocean22.bmp", "Ocean23.bmp", "Ocean2.ini", "Ocean2.msk"};

// Takes a by value, so the shared constants stay as they are; a name in both sets appears once.
Names Joined(Names a, const Names &b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// Puts two skins side by side whose names overlap: matching by the prefix "Ocean" alone would also
// catch Ocean21.bmp and Ocean2.ini, which belong to Ocean2. Each test gets fresh folders, so it
// may move or delete files freely.
class Skin_Tidy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directory(skins_dir);
        test_support::Write_Skin_Files(skins_dir, {"Ocean"});
        test_support::Write_Skin_Files(skins_dir, {"Ocean2"});
    }
    // Lists the folder's own entries, subfolders included, without descending. A set is used
    // because directory_iterator gives no fixed order.
    Names In_Skins() const
    {
        Names names;
        for (const auto &entry : std::filesystem::directory_iterator(skins_dir))
            names.insert(entry.path().filename().string());
        return names;
    }
    Scratch_Dir dir;
    // Built from dir, so it must be declared after it.
    test_support::Trash_Home trash_home{dir.Path("data")};
    const std::string skins_dir = dir.Path("Skins");
};

// The missing names are compared as a vector, so their order counts too: pictures 1 to 3, then
// .ini, then .msk.
struct Missing_Case {
    const char *label;
    std::vector<std::string> files;
    std::vector<std::string> missing;
};

class Missing_Members : public ::testing::TestWithParam<Missing_Case>
{
};

TEST_P(Missing_Members, NamesTheFilesTheSkinLacks)
{
    Scratch_Dir dir;
    for (const std::string &file : GetParam().files)
        dir.Write(file, "bytes");
    EXPECT_EQ(skins::Missing_Members(dir.Path(), "Ocean"), GetParam().missing);
}

// In the last row Ocean2.ini must not pass for Ocean's .ini, nor Ocean21.bmp for its first
// picture, so all five names are reported.
const Missing_Case Missing_Cases[] = {
    {"Whole", {"Ocean1.bmp", "Ocean2.bmp", "Ocean3.bmp", "Ocean.ini", "Ocean.msk"}, {}},
    {"NoThirdPictureNorMsk", {"Ocean1.bmp", "Ocean2.bmp", "Ocean.ini"}, {"Ocean3.bmp", "Ocean.msk"}},
    {"SuffixesInOtherCasesCount", {"Ocean1.BMP", "Ocean2.Bmp", "Ocean3.bmp", "Ocean.INI", "Ocean.mSk"}, {}},
    {"AnotherSkinsFilesDoNot",
     {"Ocean21.bmp", "Ocean22.bmp", "Ocean2.ini"},
     {"Ocean1.bmp", "Ocean2.bmp", "Ocean3.bmp", "Ocean.ini", "Ocean.msk"}},
};

// The label becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Missing_Members, ::testing::ValuesIn(Missing_Cases),
                         [](const auto &info) { return std::string(info.param.label); });

TEST(Missing_Member, AFolderUnderASkinFileNameIsNoFileOfIt)
{
    Scratch_Dir dir;
    test_support::Write_Skin_Files(dir.Path(), {"Ocean", "top", "bottom", "third", "ini", std::nullopt});
    // The skin was written without its .msk, which leaves the name free for a folder; the name
    // exists, yet the file still counts as missing.
    std::filesystem::create_directory(dir.Path("Ocean.msk"));
    EXPECT_EQ(skins::Missing_Members(dir.Path(), "Ocean"), (std::vector<std::string>{"Ocean.msk"}));
}

TEST_F(Skin_Tidy, TrashesEveryFileOfTheSkinAndNoneOfAnother)
{
    // Gives the file known bytes, so that the restore can be checked for contents as well as
    // names.
    test_support::Write_File(skins_dir + "/Ocean.msk", "msk");
    // A suffix in capitals must be found when trashing, and must come back spelt the same way.
    std::filesystem::rename(skins_dir + "/Ocean3.bmp", skins_dir + "/Ocean3.BMP");

    const files::Trash_Outcome outcome = skins::Trash_Skin(skins_dir, "Ocean");
    ASSERT_TRUE(outcome.Done()) << outcome.error;
    EXPECT_EQ(outcome.trashed.size(), 5u);
    EXPECT_EQ(In_Skins(), Ocean2);
    // Placed after the checks on trashing, which therefore run on every system; only the way back
    // is skipped.
    if (!outcome.undoable)
        GTEST_SKIP() << "this system's trash gives no way back";
    ASSERT_TRUE(files::Restore_From_Trash(outcome.trashed).Done());
    EXPECT_EQ(In_Skins(), Joined(Ocean2, {"Ocean1.bmp", "Ocean2.bmp", "Ocean3.BMP", "Ocean.ini", "Ocean.msk"}));
    EXPECT_EQ(Read_File(skins_dir + "/Ocean.msk"), "msk");
}

// No file is named for "Sea", so the outcome carries ENOENT, and both the folder and the trash
// stay as they were.
TEST_F(Skin_Tidy, TrashingASkinWithNoFileMovesNothing)
{
    const files::Trash_Outcome outcome = skins::Trash_Skin(skins_dir, "Sea");
    EXPECT_EQ(outcome.error, ENOENT);
    EXPECT_EQ(In_Skins(), Joined(Ocean, Ocean2));
    EXPECT_TRUE(trash_home.Holds_Nothing());
}

// The trash must stay empty: a deletion that went through it would clear the skins folder just as
// well.
TEST_F(Skin_Tidy, DeletingForGoodRemovesEveryFileOfTheSkin)
{
    ASSERT_TRUE(skins::Delete_Skin_For_Good(skins_dir, "Ocean").Done());
    EXPECT_EQ(In_Skins(), Ocean2);
    EXPECT_TRUE(trash_home.Holds_Nothing());
}

TEST_F(Skin_Tidy, RenamesEveryFileLeavingItsContents)
{
    // The CR LF line ends would show up any rewriting of the file as text during the rename.
    test_support::Write_File(skins_dir + "/Ocean.msk", "T1\r\nB2\r\n");
    const skins::Rename_Result result = skins::Rename_Skin(skins_dir, "Ocean", "Sea");
    ASSERT_TRUE(result.Done()) << result.renamed.error;
    EXPECT_EQ(In_Skins(), Joined(Ocean2, {"Sea1.bmp", "Sea2.bmp", "Sea3.bmp", "Sea.ini", "Sea.msk"}));
    EXPECT_EQ(Read_File(skins_dir + "/Sea.msk"), "T1\r\nB2\r\n");
}

// Where the file system ignores case, the new names already lead to the skin's own files, and
// these must not count as a name in use.
TEST_F(Skin_Tidy, RenamesAChangeOfLetterCaseAlone)
{
    const skins::Rename_Result result = skins::Rename_Skin(skins_dir, "Ocean", "OCEAN");
    ASSERT_TRUE(result.Done()) << result.renamed.error;
    EXPECT_EQ(In_Skins(), Joined(Ocean2, {"OCEAN1.bmp", "OCEAN2.bmp", "OCEAN3.bmp", "OCEAN.ini", "OCEAN.msk"}));
}

struct Refused_Rename_Case {
    const char *label;
    const char *new_name;
    skins::Save_Refusal::Reason reason;
    const char *in_the_way = nullptr; // a file written first; a folder made, when it ends in "/"
};

class Refused_Rename : public Skin_Tidy, public ::testing::WithParamInterface<Refused_Rename_Case>
{
};

// Works out the expected listing beforehand, then requires both the right reason and an unchanged
// folder.
TEST_P(Refused_Rename, ChangesNothing)
{
    Names before = Joined(Ocean, Ocean2);
    // A null in_the_way is turned into an empty string first, as a std::string cannot be built
    // from a null pointer.
    if (const std::string in_the_way = GetParam().in_the_way ? GetParam().in_the_way : ""; !in_the_way.empty()) {
        if (in_the_way.back() == '/')
            std::filesystem::create_directory(skins_dir + "/" + in_the_way);
        else
            test_support::Write_File(skins_dir + "/" + in_the_way, "bytes");
        // Cuts the marking slash: "Sea2.bmp/" is listed as "Sea2.bmp". Without a slash find gives
        // npos, and substr keeps the whole name.
        before.insert(in_the_way.substr(0, in_the_way.find('/')));
    }
    const skins::Rename_Result result = skins::Rename_Skin(skins_dir, "Ocean", GetParam().new_name);
    // Must stop the test when it fails, since the next line reads through the optional.
    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->reason, GetParam().reason);
    EXPECT_EQ(In_Skins(), before);
}

// A picture file of the new name, in whatever case, means the name is in use; a folder standing
// under such a name is reported as blocked instead.
const Refused_Rename_Case Refused_Rename_Cases[] = {
    {"NoSkinName", "a/b", skins::Save_Refusal::Reason::Not_A_Skin_Name},
    {"AnotherSkinsName", "Ocean2", skins::Save_Refusal::Reason::Name_In_Use},
    {"APictureOfTheNameInOtherCases", "Sea", skins::Save_Refusal::Reason::Name_In_Use, "Sea3.BMP"},
    {"AFolderUnderAPictureName", "Sea", skins::Save_Refusal::Reason::Name_Blocked, "Sea2.bmp/"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Refused_Rename, ::testing::ValuesIn(Refused_Rename_Cases),
                         [](const auto &info) { return std::string(info.param.label); });

TEST_F(Skin_Tidy, ARenameMeetingATakenNamePutsEveryFileBack)
{
    // No picture of the new name, so the check lets it by; its .msk is
    // someone else's.
    test_support::Write_File(skins_dir + "/Sea.msk", "another skin's");

    const skins::Rename_Result result = skins::Rename_Skin(skins_dir, "Ocean", "Sea");
    // No refusal together with an error means that the renaming had begun and failed on a file,
    // rather than being turned down at the start.
    EXPECT_FALSE(result.refusal);
    EXPECT_EQ(result.renamed.error, EEXIST);
    // The path reported is the old name of the file that could not be moved, not the taken name it
    // was headed for.
    EXPECT_EQ(result.renamed.failed_path, skins::Skin_Path(skins_dir, "Ocean", skins::Suffix_Msk));
    EXPECT_EQ(In_Skins(), Joined(Joined(Ocean, Ocean2), {"Sea.msk"}));
    EXPECT_EQ(Read_File(skins_dir + "/Sea.msk"), "another skin's");
}

} // namespace
