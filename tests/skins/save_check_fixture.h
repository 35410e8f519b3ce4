#pragma once
// What the save check suites share: a table of what stands in the skins
// directory and the check's answer for a new name, whose rows each suite
// gives for the systems it runs on.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "skins/save_check.h"
#include "support/file_names.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace save_check_suites {

using skins::Blocked_By;
using Reason = skins::Save_Refusal::Reason;

// What stands in a test directory before the check: `make` makes it at its
// path.
struct Entry {
    void (*make)(const std::string &path);
    std::string name;
};

inline void Make_File(const std::string &path)
{
    test_support::Write_File(path, "bmp");
}

inline void Make_Folder(const std::string &path)
{
    std::filesystem::create_directories(path);
}

constexpr auto File = &Make_File;
constexpr auto Folder = &Make_Folder;

struct Check_Case {
    const char *label;
    std::vector<Entry> entries;
    std::string new_name;
    std::optional<Reason> refused; // nullopt: the save may go on
    std::string path = {};         // of the refusal, relative to the directory
    Blocked_By blocked_by = Blocked_By::Unreadable;
};

inline void PrintTo(const Check_Case &c, std::ostream *out)
{
    *out << c.label;
}

class Save_Check : public testing::TestWithParam<Check_Case>
{
};

TEST_P(Save_Check, RefusesEveryPictureNameThatIsThere)
{
    test_support::Scratch_Dir dir;
    std::filesystem::create_directory(dir.Path("sub"));
    for (const Entry &entry : GetParam().entries)
        entry.make(dir.Path(entry.name));

    const std::optional<skins::Save_Refusal> refusal = skins::Check_Save(dir.Path(), GetParam().new_name);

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

} // namespace save_check_suites
