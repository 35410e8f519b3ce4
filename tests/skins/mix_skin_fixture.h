// What the mix suites share: a top and a bottom skin in a scratch directory.
#ifndef QUARVEL_TESTS_SKINS_MIX_SKIN_FIXTURE_H
#define QUARVEL_TESTS_SKINS_MIX_SKIN_FIXTURE_H

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace mix_skin_suites {

// A top skin and a bottom skin with every file, each file's content naming it.
class Mix_Skin_Sources : public testing::Test {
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

    std::optional<std::string> Made(const char *suffix) const { return test_support::Read_File(dir.Path(std::string("New") + suffix)); }

    test_support::Scratch_Dir dir;
};

} // namespace mix_skin_suites

#endif
