#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "skins/save_check.h"
#include "support/call_faults.h"
#include "support/file_names.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

using test_support::Scratch_Dir;
using test_support::Write_File;

namespace {

using skins::Blocked_By;
using skins::Check_Save;
using Reason = skins::Save_Refusal::Reason;

// What stands in a test directory before the check.
struct Entry {
    enum class Kind { File, Directory, Dangling_Link, Fifo } kind;
    std::string name;
};

void Make(const Scratch_Dir &dir, const Entry &entry)
{
    const std::string path = dir.Path(entry.name);
    switch (entry.kind) {
    case Entry::Kind::File:
        Write_File(path, "bmp");
        break;
    case Entry::Kind::Directory:
        std::filesystem::create_directories(path);
        break;
    case Entry::Kind::Dangling_Link:
        std::filesystem::create_symlink(dir.Path("Nowhere"), path);
        break;
    case Entry::Kind::Fifo:
#ifdef _WIN32
        FAIL() << "Windows has no FIFOs";
#else
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
#endif
        break;
    }
}

struct Check_Case {
    const char *label;
    std::vector<Entry> entries;
    std::string new_name;
    std::optional<Reason> refused; // nullopt: the save may go on
    std::string path = {};         // of the refusal, relative to the directory
    Blocked_By blocked_by = Blocked_By::Unreadable;
};

void PrintTo(const Check_Case &c, std::ostream *out)
{
    *out << c.label;
}

constexpr auto File = Entry::Kind::File;
constexpr auto Folder = Entry::Kind::Directory;

const Check_Case Cases[] = {
    {"nothing there", {{File, "Other1.bmp"}}, "New", std::nullopt},
    {"top picture", {{File, "New1.bmp"}}, "New", Reason::Name_In_Use, "New1.bmp"},
    {"bottom picture", {{File, "New2.bmp"}}, "New", Reason::Name_In_Use, "New2.bmp"},
    {"third picture", {{File, "New3.bmp"}}, "New", Reason::Name_In_Use, "New3.bmp"},
    {"ini and msk do not count", {{File, "New.ini"}, {File, "New.msk"}, {File, "New.INI"}}, "New", std::nullopt},
#ifdef _WIN32 // Windows names ignore letter case: new1.bmp is New1.bmp there
    {"names compare as the system's do", {{File, "new1.bmp"}, {File, "New 2.bmp"}}, "New", Reason::Name_In_Use,
     "New1.bmp"},
#else
    {"names compare exactly", {{File, "new1.bmp"}, {File, "New 2.bmp"}, {File, "NEW3.BMP"}}, "New", std::nullopt},
#endif
    {"top picture in capitals", {{File, "CLASSIC1.BMP"}}, "CLASSIC", Reason::Name_In_Use, "CLASSIC1.BMP"},
    {"third picture in mixed case", {{File, "Retro3.Bmp"}}, "Retro", Reason::Name_In_Use, "Retro3.Bmp"},
    {"empty name tests the bare suffixes", {{File, "3.bmp"}}, "", Reason::Name_In_Use, "3.bmp"},
    {"a directory of a picture's name", {{Folder, "New2.bmp"}}, "New", Reason::Name_Blocked, "New2.bmp",
     Blocked_By::Directory},
    {"a directory under another spelling", {{Folder, "New1.BMP"}}, "New", Reason::Name_Blocked, "New1.BMP",
     Blocked_By::Directory},
#ifndef _WIN32 // POSIX only: symbolic links and FIFOs
    {"a link to nothing", {{Entry::Kind::Dangling_Link, "New3.bmp"}}, "New", Reason::Name_Blocked, "New3.bmp",
     Blocked_By::Dangling_Link},
    {"a FIFO", {{Entry::Kind::Fifo, "New1.bmp"}}, "New", Reason::Name_Blocked, "New1.bmp",
     Blocked_By::Special_File},
#endif
    {"a name with a separator is no skin name", {{File, "sub/New1.bmp"}}, "sub/New", Reason::Not_A_Skin_Name},
    {"a name reaching up is no skin name", {}, "../Escaped", Reason::Not_A_Skin_Name},
    {"an absolute name is no skin name", {}, "/tmp/quarvel-absolute", Reason::Not_A_Skin_Name},
    {"a name ending in a separator is no skin name", {}, "sub/", Reason::Not_A_Skin_Name},
    {"a name with NUL is no skin name", {{File, "New"}}, std::string("New\0x", 5), Reason::Not_A_Skin_Name},
};

class Save_Check : public testing::TestWithParam<Check_Case> {};

TEST_P(Save_Check, RefusesEveryPictureNameThatIsThere)
{
    Scratch_Dir dir;
    std::filesystem::create_directory(dir.Path("sub"));
    for (const Entry &entry : GetParam().entries)
        Make(dir, entry);

    const std::optional<skins::Save_Refusal> refusal = Check_Save(dir.Path(), GetParam().new_name);

    ASSERT_EQ(refusal.has_value(), GetParam().refused.has_value());
    if (!refusal)
        return;
    EXPECT_EQ(refusal->reason, *GetParam().refused);
    if (!GetParam().path.empty()) {
        EXPECT_EQ(As_Names_Compare(refusal->path), As_Names_Compare(dir.Path(GetParam().path)));
    }
    if (refusal->reason == Reason::Name_Blocked) {
        EXPECT_EQ(refusal->blocked_by, GetParam().blocked_by);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Save_Check, testing::ValuesIn(Cases));

// Anything but "no such file" while looking holds the name: a picture that
// cannot be opened, or a look-up that fails, must not read as a free name.
TEST(Save_Check, AFailureToLookRefusesWithItsReason)
{
    Scratch_Dir dir;
    Write_File(dir.Path("Mine2.bmp"), "bmp");
    // Opening the picture to read it is the last open of a check that finds
    // it (on Windows looking at each name opens it too).
    test_support::Reset_Calls();
    Check_Save(dir.Path(), "Mine");
    const int opens = test_support::Calls_Made(test_support::Call::Open);
    // The first call that looks at a name: a status call on POSIX, an open
    // on Windows.
#ifdef _WIN32
    const test_support::Call looking = test_support::Call::Open;
#else
    const test_support::Call looking = test_support::Call::Stat;
#endif

    test_support::Fail_Call(test_support::Call::Open, opens, EACCES);
    const auto unreadable = Check_Save(dir.Path(), "Mine");
    test_support::Fail_Call(looking, 1, EIO);
    const auto unlooked = Check_Save(dir.Path(), "Free");
    test_support::Reset_Calls();

    ASSERT_TRUE(unreadable && unlooked);
    EXPECT_EQ(unreadable->reason, Reason::Name_Blocked);
    EXPECT_EQ(unreadable->path, dir.Path("Mine2.bmp"));
    EXPECT_EQ(unreadable->error, EACCES);
    EXPECT_EQ(unlooked->reason, Reason::Name_Blocked);
    EXPECT_EQ(unlooked->path, dir.Path("Free1.bmp"));
    EXPECT_EQ(unlooked->error, EIO);

    const std::string too_long(300, 'n');
    const auto long_name = Check_Save(dir.Path(), too_long);
    ASSERT_TRUE(long_name);
    EXPECT_EQ(long_name->error, ENAMETOOLONG);
}

TEST(Save_Check, AMissingDirectoryHoldsNoName)
{
    Scratch_Dir dir;
    EXPECT_FALSE(Check_Save(dir.Path("Missing"), "New"));
}

TEST(Save_Check, SourcesMustBeInTheCatalogue)
{
    Scratch_Dir dir;
    const std::vector<std::string> catalogue = {"Ocean", "Sunset"};

    EXPECT_FALSE(Check_Save(dir.Path(), "New", catalogue, "Ocean", "Sunset"));
    const auto refusal = Check_Save(dir.Path(), "New", catalogue, "Ocean", "Sunst");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->reason, Reason::No_Such_Source);
    EXPECT_EQ(refusal->path, "Sunst");
    // The new name is checked first.
    EXPECT_EQ(Check_Save(dir.Path(), "a/b", catalogue, "x", "y")->reason, Reason::Not_A_Skin_Name);
}

} // namespace
