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

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Files = std::map<std::string, std::string>; // file name (UTF-8) -> bytes

// Names in UTF-8. The pictures hold the bytes a text-mode file changes or
// stops at: a lone line feed, a carriage return, 0x1A and NUL.
const std::string Nandu = "\xc3\x91" "and\xc3\xba"; // Ñandú
const std::string Ete = "\xc3\x89t\xc3\xa9";         // Été

const Files Fixture = {
    {Nandu + "1.bmp", "N1\n\x1a\0\r\n"s}, {Nandu + "2.bmp", "N2"}, {Nandu + "3.bmp", "N3"},
    {Nandu + ".ini", "[N]\r\n"}, {Nandu + ".msk", "T top " + Nandu + "\r\nB bottom N\r\n"},
    {"Alpha1.bmp", "A1"}, {"Alpha2.bmp", "A2\x1a\n\0z"s}, {"Alpha3.bmp", "\0A3\n"s},
    {"Alpha.ini", "[A]\n\x1a"}, {"Alpha.msk", "T top A\r\nB bottom \x1a A\r\n"},
};

// Top of Ñandú, keyboard of Alpha, under the name Été.
const Files Mixed = {
    {Ete + "1.bmp", "N1\n\x1a\0\r\n"s}, {Ete + "2.bmp", "A2\x1a\n\0z"s}, {Ete + "3.bmp", "\0A3\n"s},
    {Ete + ".ini", "[A]\n\x1a"}, {Ete + ".msk", "T top " + Nandu + "\r\nB bottom \x1a A\r\n"},
};

std::wstring Wide(const std::string &utf8)
{
    std::wstring wide(utf8.size(), L'\0');
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                                         wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(size > 0 ? size : 0));
    return wide;
}

// An argument as the C runtime splits a command line back into arguments.
std::wstring Quoted(const std::wstring &argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are literal unless a quote follows them.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        quoted.push_back(c);
        backslashes = 0;
    }
    quoted.append(2 * backslashes, L'\\');
    quoted.push_back(L'"');
    return quoted;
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

// The program, found from this suite's own place in the build.
fs::path Mixer_Program()
{
    std::wstring suite(MAX_PATH, L'\0');
    suite.resize(GetModuleFileNameW(nullptr, suite.data(), static_cast<DWORD>(suite.size())));
    return (fs::path(suite).parent_path() / fs::u8path(QUARVEL_MIX_EXE)).lexically_normal();
}

struct Run_Result {
    DWORD status = ~DWORD{0};
    std::string out, err;
};

HANDLE Inheritable_Output(const fs::path &path)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

Run_Result Run_Mixer(const std::vector<std::wstring> &arguments, const fs::path &scratch)
{
    const fs::path program = Mixer_Program(), out_path = scratch / "out", err_path = scratch / "err";
    std::wstring command_line = Quoted(program.wstring());
    for (const std::wstring &argument : arguments)
        command_line += L" " + Quoted(argument);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = Inheritable_Output(out_path);
    startup.hStdError = Inheritable_Output(err_path);
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &process);
    CloseHandle(startup.hStdOutput);
    CloseHandle(startup.hStdError);
    Run_Result result;
    if (!started) {
        result.err = "cannot start " + program.u8string() + ": error " + std::to_string(GetLastError());
        return result;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &result.status);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    result.out = Read_Bytes(out_path);
    result.err = Read_Bytes(err_path);
    return result;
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
    EXPECT_EQ(run.status, 0u) << run.err;
    EXPECT_EQ(run.out, "Alpha\n" + Nandu + "\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(Quarvel_Mix_Exe, MixesUnderANonAsciiNameByteForByte)
{
    Files expected = Fixture;
    expected.insert(Mixed.begin(), Mixed.end());

    const Run_Result run = Run({"mix", Nandu, "Alpha", Ete});
    EXPECT_EQ(run.status, 0u) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Files_In(skins_), expected);
    EXPECT_EQ(Run({"list"}).out, "Alpha\n" + Ete + "\n" + Nandu + "\n");
}

TEST_F(Quarvel_Mix_Exe, RefusesASecondMixUnderTheSameNameChangingNothing)
{
    ASSERT_EQ(Run({"mix", Nandu, "Alpha", Ete}).status, 0u);
    const Files before = Files_In(skins_);

    const Run_Result run = Run({"mix", "Alpha", Nandu, Ete});
    EXPECT_EQ(run.status, 1u);
    EXPECT_NE(run.err.find("'" + Ete + "' is in use"), std::string::npos) << run.err;
    EXPECT_EQ(Files_In(skins_), before);
}

// Names that would leave the skins directory, or name a device, on Windows.
TEST_F(Quarvel_Mix_Exe, RefusesNamesThatAreNoWindowsFileName)
{
    for (const std::string name : {"..\\Escaped", "C:Escaped", "sub/Escaped", "CON", "com", "nul.x", "a*"}) {
        const Run_Result run = Run({"mix", Nandu, "Alpha", name});
        EXPECT_EQ(run.status, 1u) << name;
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
    EXPECT_EQ(run.status, 2u);
    EXPECT_EQ(run.err, "quarvel-mix: argument 5 is not valid Unicode\n");
    EXPECT_EQ(Files_In(skins_), Fixture);
}

} // namespace
