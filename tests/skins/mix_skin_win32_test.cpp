// The mix where Windows names ignore letter case: Classic1.bmp opens
// CLASSIC1.BMP there, so a skin's name compares as the system's names do.
#include <optional>

#include <gtest/gtest.h>

#include "mix_skin_fixture.h"

namespace {

using mix_skin_suites::Case_Mix;
using mix_skin_suites::Mix_Skin_Suffix_Case;

const Case_Mix Case_Mixes[] = {
    Case_Mix{"skin names compare as the system's do",
             {{"CLASSIC1.BMP", "c1"}, {"CLASSIC2.BMP", "c2"}, {"CLASSIC.MSK", "T1\r\nB1\r\n"}},
             "Classic",
             "classic",
             {"c1", "c2", std::nullopt, std::nullopt, "T1\r\nB1\r\n"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Mix_Skin_Suffix_Case, testing::ValuesIn(Case_Mixes));

} // namespace
