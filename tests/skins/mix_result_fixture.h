// What the mix result suites share: the sources of a mix in a scratch
// directory, and the check of a mix's result against the files it should
// name as not written.
#ifndef QUARVEL_TESTS_SKINS_MIX_RESULT_FIXTURE_H
#define QUARVEL_TESTS_SKINS_MIX_RESULT_FIXTURE_H

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/error_text.h"
#include "skins/mix.h"
#include "support/call_faults.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace skins {

inline bool operator==(const Unwritten_File &a, const Unwritten_File &b)
{
    return a.path == b.path && a.failed_path == b.failed_path && a.error == b.error && a.in_place == b.in_place
        && a.in_part == b.in_part;
}

inline void PrintTo(const Unwritten_File &file, std::ostream *out)
{
    *out << "{" << file.path << ", " << file.failed_path << ", " << files::Error_Text(file.error)
         << (file.in_place ? ", in place" : "") << (file.in_part ? ", in part" : "") << "}";
}

} // namespace skins

namespace mix_result_suites {

using skins::Unwritten_File;
using test_support::Scratch_Dir;
using test_support::Write_File;

// Names below are relative to the skins directory; "" stands for none.
struct Unwritten {
    const char *file, *failed;
    int error;
    bool in_place = false;
    bool in_part = false;
};

struct Result_Case {
    const char *label;
    std::function<bool(const std::string &directory)> prepare;
    std::vector<Unwritten> expected;
};

inline void PrintTo(const Result_Case &c, std::ostream *out)
{
    *out << c.label;
}

inline void Write_Sources(const std::string &directory)
{
    for (const char *name : {"Top1.bmp", "Bot2.bmp", "Bot3.bmp", "Bot.ini"})
        Write_File(directory + "/" + name, std::string(8 * 1024, 'p'));
    Write_File(directory + "/Top.msk", "T1\r\n");
    Write_File(directory + "/Bot.msk", "B1\r\n");
}

class Mix_Result_Of : public testing::TestWithParam<Result_Case>
{
};

TEST_P(Mix_Result_Of, NamesEveryNewFileNotWrittenWithTheRealError)
{
    Scratch_Dir dir;
    Write_Sources(dir.Path());
    ASSERT_TRUE(GetParam().prepare(dir.Path()));

    const skins::Mix_Result result = skins::Mix_Skin(dir.Path(), "Top", "Bot", "New");
    test_support::Reset_Calls();

    std::vector<Unwritten_File> expected;
    for (const Unwritten &file : GetParam().expected)
        expected.push_back({dir.Path(file.file), dir.Path(file.failed), file.error, file.in_place, file.in_part});
    EXPECT_EQ(result.unwritten, expected);
    EXPECT_EQ(result.Complete(), expected.empty());
}

} // namespace mix_result_suites

#endif
