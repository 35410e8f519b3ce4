// What the mix suites share: a top and a bottom skin in a scratch directory,
// and the mix of sources whose names are spelt in any letter case, whose
// cases each suite gives for the systems it runs on.
#ifndef QUARVEL_TESTS_SKINS_MIX_SKIN_FIXTURE_H
#define QUARVEL_TESTS_SKINS_MIX_SKIN_FIXTURE_H

#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "skins/mix.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace mix_skin_suites {

// A top skin and a bottom skin with every file, each file's content naming it.
class Mix_Skin_Sources : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *suffix : {"1.bmp", "2.bmp", "3.bmp", ".ini"}) {
            test_support::Write_File(dir.Path(std::string("Top") + suffix), std::string("top") + suffix);
            test_support::Write_File(dir.Path(std::string("Bot") + suffix), std::string("bottom") + suffix);
        }
        // Bigger than one copy buffer, so the copy really streams.
        test_support::Write_File(dir.Path("Top1.bmp"), std::string(700 * 1024, 't'));
        test_support::Write_File(dir.Path("Top.msk"), "T1\r\nB1\r\n");
        test_support::Write_File(dir.Path("Bot.msk"), "T2\r\nB2\r\n");
    }

    std::optional<std::string> Made(const char *suffix) const
    {
        return test_support::Read_File(dir.Path(std::string("New") + suffix));
    }

    test_support::Scratch_Dir dir;
};

// Source files spelt in any letter case; each file's content names it. The
// new skin's files are always written with the suffixes as spelt.
struct Case_Mix {
    const char *label;
    std::vector<std::pair<std::string, std::string>> files; // name, content
    std::string top_name;
    std::string bottom_name;
    std::vector<std::optional<std::string>> expected; // New1.bmp, New2.bmp, New3.bmp, New.ini, New.msk
};

inline void PrintTo(const Case_Mix &c, std::ostream *out)
{
    *out << c.label;
}

class Mix_Skin_Suffix_Case : public testing::TestWithParam<Case_Mix>
{
};

TEST_P(Mix_Skin_Suffix_Case, ReadsSourcesWhateverTheCaseOfTheirSuffix)
{
    test_support::Scratch_Dir dir;
    for (const auto &[name, content] : GetParam().files)
        test_support::Write_File(dir.Path(name), content);
    std::set<std::string> expected_entries = test_support::Entries_Below(dir.Path());

    skins::Mix_Skin(dir.Path(), GetParam().top_name, GetParam().bottom_name, "New");

    const char *suffixes[] = {"1.bmp", "2.bmp", "3.bmp", ".ini", ".msk"};
    for (std::size_t i = 0; i < std::size(suffixes); ++i) {
        const std::string made = std::string("New") + suffixes[i];
        EXPECT_EQ(test_support::Read_File(dir.Path(made)), GetParam().expected[i]) << made;
        if (GetParam().expected[i])
            expected_entries.insert(made);
    }
    EXPECT_EQ(test_support::Entries_Below(dir.Path()), expected_entries)
        << "sources untouched, nothing else written";
}

} // namespace mix_skin_suites

#endif
