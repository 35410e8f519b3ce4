// quarvel-mix.exe run as a Windows user runs it: a process started with a
// UTF-16 command line, on skins whose names and directory are not ASCII, its
// output taken from files, and the bytes it leaves in the skins directory.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/child_process_win32.h"
#include "support/junction_win32.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Files = std::map<std::string, std::string>; // file name (UTF-8) -> bytes

// Names in UTF-8. The pictures hold the bytes a text-mode file changes or
// stops at: a lone line feed, a carriage return, 0x1A and NUL.
const std::string Nandu = "\xc3\x91"
                          "and\xc3\xba";     // Ñandú
const std::string Ete = "\xc3\x89t\xc3\xa9"; // Été

const Files Fixture = {
    {Nandu + "1.bmp", "N1\n\x1a\0\r\n"s},
    {Nandu + "2.bmp", "N2"},
    {Nandu + "3.bmp", "N3"},
    {Nandu + ".ini", "[N]\r\n"},
    {Nandu + ".msk", "T top " + Nandu + "\r\nB bottom N\r\n"},
    {"Alpha1.bmp", "A1"},
    {"Alpha2.bmp", "A2\x1a\n\0z"s},
    {"Alpha3.bmp", "\0A3\n"s},
    {"Alpha.ini", "[A]\n\x1a"},
    {"Alpha.msk", "T top A\r\nB bottom \x1a A\r\n"},
};

// Top of Ñandú, keyboard of Alpha, under the name Été.
const Files Mixed = {
    {Ete + "1.bmp", "N1\n\x1a\0\r\n"s},
    {Ete + "2.bmp", "A2\x1a\n\0z"s},
    {Ete + "3.bmp", "\0A3\n"s},
    {Ete + ".ini", "[A]\n\x1a"},
    {Ete + ".msk", "T top " + Nandu + "\r\nB bottom \x1a A\r\n"},
};

std::wstring Wide(const std::string &utf8)
{
    std::wstring wide(utf8.size(), L'\0');
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                                         wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(size > 0 ? size : 0));
    return wide;
}

std::string Read_Bytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write_Bytes(const fs::path &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The regular files of a directory, with their bytes.
Files Files_In(const fs::path &dir)
{
    Files files;
    for (const fs::directory_entry &entry : fs::directory_iterator(dir)) {
        if (entry.is_regular_file())
            files[entry.path().filename().u8string()] = Read_Bytes(entry.path());
    }
    return files;
}

using Run_Result = test_support::Child_Result;

Run_Result Run_Mixer(const std::vector<std::wstring> &arguments, const fs::path &scratch)
{
    return test_support::Run_Child_Wide(QUARVEL_MIX_EXE, arguments, (scratch / "out").u8string(),
                                        (scratch / "err").u8string());
}

// A scratch directory holding the skins directory "Skins Été" with the
// fixture, removed afterwards.
class Quarvel_Mix_Exe : public testing::Test
{
protected:
    void SetUp() override
    {
        scratch_ = fs::temp_directory_path() / ("quarvel-mix-" + std::to_string(GetCurrentProcessId()));
        fs::remove_all(scratch_);
        skins_ = scratch_ / fs::u8path("Skins " + Ete);
        fs::create_directories(skins_);
        for (const auto &[name, bytes] : Fixture)
            Write_Bytes(skins_ / fs::u8path(name), bytes);
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // The command, the skins directory, then the other arguments.
    Run_Result Run_Wide(std::vector<std::wstring> arguments)
    {
        arguments.insert(arguments.begin() + 1, skins_.wstring());
        return Run_Mixer(arguments, scratch_);
    }
    Run_Result Run(const std::vector<std::string> &arguments)
    {
        std::vector<std::wstring> wide;
        for (const std::string &argument : arguments)
            wide.push_back(Wide(argument));
        return Run_Wide(wide);
    }

    fs::path scratch_, skins_;
};

TEST_F(Quarvel_Mix_Exe, ListsNonAsciiNamesInUtf8)
{
    const Run_Result run = Run({"list"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Alpha\n" + Nandu + "\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(Quarvel_Mix_Exe, MixesUnderANonAsciiNameByteForByte)
{
    Files expected = Fixture;
    expected.insert(Mixed.begin(), Mixed.end());

    const Run_Result run = Run({"mix", Nandu, "Alpha", Ete});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Files_In(skins_), expected);
    EXPECT_EQ(Run({"list"}).out, "Alpha\n" + Ete + "\n" + Nandu + "\n");
}

TEST_F(Quarvel_Mix_Exe, RefusesASecondMixUnderTheSameNameChangingNothing)
{
    ASSERT_EQ(Run({"mix", Nandu, "Alpha", Ete}).status, 0);
    const Files before = Files_In(skins_);

    const Run_Result run = Run({"mix", "Alpha", Nandu, Ete});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("'" + Ete + "' is in use"), std::string::npos) << run.err;
    EXPECT_EQ(Files_In(skins_), before);
}

// Names that would leave the skins directory, or name a device, on Windows.
TEST_F(Quarvel_Mix_Exe, RefusesNamesThatAreNoWindowsFileName)
{
    for (const std::string name : {"..\\Escaped", "C:Escaped", "sub/Escaped", "CON", "com", "nul.x", "a*"}) {
        const Run_Result run = Run({"mix", Nandu, "Alpha", name});
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_NE(run.err.find("'" + name + "' is not a skin name"), std::string::npos) << run.err;
    }
    EXPECT_EQ(Files_In(skins_), Fixture);
    std::set<std::string> beside_skins;
    for (const fs::directory_entry &entry : fs::directory_iterator(scratch_))
        beside_skins.insert(entry.path().filename().u8string());
    EXPECT_EQ(beside_skins, (std::set<std::string>{"err", "out", "Skins " + Ete}));
}

// A lone surrogate half has no UTF-8 form: the name is refused, not changed.
TEST_F(Quarvel_Mix_Exe, RefusesAnArgumentThatIsNotUnicode)
{
    const Run_Result run = Run_Wide({L"mix", Wide(Nandu), L"Alpha", L"New\xd800"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "quarvel-mix: argument 5 is not valid Unicode\n");
    EXPECT_EQ(Files_In(skins_), Fixture);
}

bool Running_Under_Wine()
{
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Windows hides files by an attribute, not by a name's first character.
// Wine marks the files of a Linux folder whose names begin with "." hidden
// (its ShowDotFiles setting): there the new skin is written but not listed.
TEST_F(Quarvel_Mix_Exe, TakesANameThatBeginsWithAFullStop)
{
    const Run_Result run = Run({"mix", Nandu, "Alpha", ".Dot"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(skins_ / ".Dot2.bmp"));
    if (!Running_Under_Wine()) {
        EXPECT_NE(Run({"list"}).out.find(".Dot\n"), std::string::npos);
    }
}

// Wine's ReplaceFileW makes an empty "rf*.tmp" beside the file it replaces
// and leaves it there when that file cannot be moved away; Windows makes
// none.
bool Is_Left_By_Wines_Replace(const std::string &name)
{
    return Running_Under_Wine() && name.rfind("rf", 0) == 0 && name.size() > 6
        && name.compare(name.size() - 4, 4, ".tmp") == 0;
}

// The mix of Ñandú and Alpha under Été, over an old Été.msk that cannot be
// replaced: everything else is written, the .msk is named as not written
// (exit 3), and the old one stays whole, with no temporary file of the
// program's left.
void Expect_All_But_The_Msk_Written(const Run_Result &run, const fs::path &skins)
{
    Files expected = Fixture;
    expected.insert(Mixed.begin(), Mixed.end());
    expected[Ete + ".msk"] = "old";
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_NE(run.err.find(Ete + ".msk' not written: "), std::string::npos) << run.err;
    Files found = Files_In(skins);
    for (auto file = found.begin(); file != found.end();)
        file = Is_Left_By_Wines_Replace(file->first) ? found.erase(file) : std::next(file);
    EXPECT_EQ(found, expected);
}

TEST_F(Quarvel_Mix_Exe, AnOldMskHeldOpenByAnotherProgramIsKept)
{
    const fs::path old_msk = skins_ / fs::u8path(Ete + ".msk");
    Write_Bytes(old_msk, "old");
    const HANDLE held = ::CreateFileW(old_msk.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const Run_Result run = Run({"mix", Nandu, "Alpha", Ete});
    ::CloseHandle(held);
    Expect_All_But_The_Msk_Written(run, skins_);
}

TEST_F(Quarvel_Mix_Exe, AnOldMskMarkedReadOnlyIsKept)
{
    const fs::path old_msk = skins_ / fs::u8path(Ete + ".msk");
    Write_Bytes(old_msk, "old");
    ASSERT_TRUE(::SetFileAttributesW(old_msk.c_str(), FILE_ATTRIBUTE_READONLY));
    const Run_Result run = Run({"mix", Nandu, "Alpha", Ete});
    ::SetFileAttributesW(old_msk.c_str(), FILE_ATTRIBUTE_NORMAL);
    Expect_All_But_The_Msk_Written(run, skins_);
}

// A junction where the new skin's keyboard picture would go holds its name as
// a directory does: nothing is written, through it or beside it.
TEST_F(Quarvel_Mix_Exe, AJunctionUnderAPictureNameRefusesTheMix)
{
    const fs::path elsewhere = scratch_ / "elsewhere", junction = skins_ / fs::u8path(Ete + "2.bmp");
    fs::create_directory(elsewhere);
    if (const unsigned long error = test_support::Make_Junction(junction.u8string(), elsewhere.u8string()))
        GTEST_SKIP() << "this system makes no junction (error " << error << ")";

    const Run_Result run = Run({"mix", Nandu, "Alpha", Ete});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(Ete + "2.bmp' is a directory"), std::string::npos) << run.err;
    EXPECT_EQ(Files_In(skins_), Fixture);
    EXPECT_TRUE(fs::is_empty(elsewhere));
    ::RemoveDirectoryW(junction.c_str());
}

} // namespace
