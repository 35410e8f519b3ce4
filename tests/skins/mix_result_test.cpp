// What a mix names as not written, and why: the result of every mix, on
// any system.
#include <cerrno>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "mix_result_fixture.h"

namespace {

using mix_result_suites::Mix_Result_Of;
using mix_result_suites::Result_Case;

const Result_Case Cases[] = {
    {"whole skin", [](const std::string &) { return true; }, {}},
    {"missing source",
     [](const std::string &directory) { return std::filesystem::remove(directory + "/Bot3.bmp"); },
     {{"New3.bmp", "Bot3.bmp", ENOENT}}},
    // The other source's lines are in place: the .msk is written in part.
    {"missing top .msk",
     [](const std::string &directory) { return std::filesystem::remove(directory + "/Top.msk"); },
     {{"New.msk", "Top.msk", ENOENT, true, true}}},
    {"missing bottom .msk",
     [](const std::string &directory) { return std::filesystem::remove(directory + "/Bot.msk"); },
     {{"New.msk", "Bot.msk", ENOENT, true, true}}},
    {"missing top and bottom .msk",
     [](const std::string &directory) {
         return std::filesystem::remove(directory + "/Top.msk") && std::filesystem::remove(directory + "/Bot.msk");
     },
     {{"New.msk", "Top.msk", ENOENT}}},
    // A picture's name taken after the checks refuses the whole mix
    // instead (mix_skin_test.cpp).
    {"target taken by a directory",
     [](const std::string &directory) { return std::filesystem::create_directory(directory + "/New.ini"); },
     {{"New.ini", "New.ini", EISDIR}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Mix_Result_Of, testing::ValuesIn(Cases));

} // namespace
