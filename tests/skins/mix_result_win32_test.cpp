// What a mix names as not written where only Windows refuses it: a source
// another handle holds open without sharing, and an old .ini marked
// read-only, which the mix does not replace.
#include <windows.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "mix_result_fixture.h"

namespace {

using mix_result_suites::Mix_Result_Of;
using mix_result_suites::Result_Case;

// The handle of the case that holds a file open, closed once the suite ends.
HANDLE held = INVALID_HANDLE_VALUE;

class Held_Handle_Closer : public testing::Environment
{
public:
    void TearDown() override
    {
        if (held != INVALID_HANDLE_VALUE)
            CloseHandle(held);
    }
};

const testing::Environment *const closer = testing::AddGlobalTestEnvironment(new Held_Handle_Closer);

std::wstring Wide(const std::string &path)
{
    return std::filesystem::u8path(path).wstring();
}

const Result_Case Cases[] = {
    {"source held open without sharing",
     [](const std::string &directory) {
         held = CreateFileW(Wide(directory + "/Bot3.bmp").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
         return held != INVALID_HANDLE_VALUE;
     },
     {{"New3.bmp", "Bot3.bmp", EBUSY}}},
    {"old .ini marked read-only",
     [](const std::string &directory) {
         mix_result_suites::Write_File(directory + "/New.ini", "old");
         return SetFileAttributesW(Wide(directory + "/New.ini").c_str(), FILE_ATTRIBUTE_READONLY) != 0;
     },
     {{"New.ini", "New.ini", EACCES}}},
};

INSTANTIATE_TEST_SUITE_P(WindowsRefusals, Mix_Result_Of, testing::ValuesIn(Cases));

} // namespace
