// The long form of a path for Windows' wide-character calls: what each kind
// of path becomes once its full form reaches the plain form's limit.
#include <string>

#include <gtest/gtest.h>

#include "files/long_path.h"

namespace {

using files::Long_Path_Form;
using files::Long_Path_From;

// "<long>" in a case stands for one name long enough to take any path past
// the limit.
const std::wstring Long_Name(Long_Path_From, L'n');

std::wstring Expanded(std::wstring text)
{
    const std::wstring mark = L"<long>";
    for (std::size_t at = text.find(mark); at != std::wstring::npos; at = text.find(mark, at + Long_Name.size()))
        text.replace(at, mark.size(), Long_Name);
    return text;
}

struct Conversion {
    const wchar_t *path;
    const wchar_t *current_directory;
    const wchar_t *long_form;
};

void PrintTo(const Conversion &c, std::ostream *out)
{
    *out << testing::PrintToString(std::wstring(c.path)) << " in "
         << testing::PrintToString(std::wstring(c.current_directory));
}

class Long_Path : public testing::TestWithParam<Conversion>
{
};

TEST_P(Long_Path, IsTheFullFormBehindThePrefix)
{
    const std::wstring current = GetParam().current_directory;
    EXPECT_EQ(Long_Path_Form(Expanded(GetParam().path), [&] { return current; }), Expanded(GetParam().long_form));
}

INSTANTIATE_TEST_SUITE_P(
    Drives, Long_Path,
    testing::Values(Conversion{L"C:\\Skins\\<long>", L"D:\\", L"\\\\?\\C:\\Skins\\<long>"},
                    Conversion{L"c:/Skins/<long>/", L"D:\\", L"\\\\?\\c:\\Skins\\<long>\\"},
                    Conversion{L"C:\\Skins\\\\<long>\\.\\Top1.bmp", L"D:\\", L"\\\\?\\C:\\Skins\\<long>\\Top1.bmp"},
                    Conversion{L"C:\\Skins\\old\\..\\<long>", L"D:\\", L"\\\\?\\C:\\Skins\\<long>"},
                    Conversion{L"C:\\..\\..\\<long>", L"D:\\", L"\\\\?\\C:\\<long>"},
                    Conversion{L"C:\\Skins. .\\<long>...", L"D:\\", L"\\\\?\\C:\\Skins\\<long>"}));

INSTANTIATE_TEST_SUITE_P(
    Shares, Long_Path,
    testing::Values(Conversion{L"\\\\server\\share\\<long>", L"C:\\", L"\\\\?\\UNC\\server\\share\\<long>"},
                    Conversion{L"//server/share/Skins/<long>", L"C:\\", L"\\\\?\\UNC\\server\\share\\Skins\\<long>"},
                    Conversion{L"\\\\server\\share\\..\\..\\<long>", L"C:\\",
                               L"\\\\?\\UNC\\server\\share\\<long>"}));

INSTANTIATE_TEST_SUITE_P(
    Relative, Long_Path,
    testing::Values(Conversion{L"<long>\\Top1.bmp", L"C:\\Users\\me", L"\\\\?\\C:\\Users\\me\\<long>\\Top1.bmp"},
                    Conversion{L".\\<long>", L"C:\\Users\\me\\", L"\\\\?\\C:\\Users\\me\\<long>"},
                    Conversion{L"..\\<long>", L"C:\\Users\\me", L"\\\\?\\C:\\Users\\<long>"},
                    Conversion{L"../../../<long>", L"C:\\Users\\me", L"\\\\?\\C:\\<long>"},
                    Conversion{L"\\<long>", L"D:\\Work\\here", L"\\\\?\\D:\\<long>"},
                    Conversion{L"\\<long>", L"\\\\server\\share\\here", L"\\\\?\\UNC\\server\\share\\<long>"},
                    Conversion{L"<long>", L"\\\\server\\share\\here", L"\\\\?\\UNC\\server\\share\\here\\<long>"},
                    // "C:name" is relative to the current directory on C, or
                    // to the root of a drive that is not the current one.
                    Conversion{L"c:<long>", L"C:\\Users\\me", L"\\\\?\\C:\\Users\\me\\<long>"},
                    Conversion{L"E:<long>", L"C:\\Users\\me", L"\\\\?\\E:\\<long>"},
                    // A current directory the system gives in its long form.
                    Conversion{L"<long>", L"\\\\?\\C:\\Users\\me", L"\\\\?\\C:\\Users\\me\\<long>"},
                    Conversion{L"<long>", L"\\\\?\\UNC\\server\\share", L"\\\\?\\UNC\\server\\share\\<long>"}));

// Paths Windows takes as they are: short ones, whatever their spelling, and
// those already in a long or device form.
INSTANTIATE_TEST_SUITE_P(
    AsGiven, Long_Path,
    testing::Values(Conversion{L"C:/Skins/./old/../Top1.bmp", L"D:\\", L"C:/Skins/./old/../Top1.bmp"},
                    Conversion{L"\\\\server\\share\\Skins", L"C:\\", L"\\\\server\\share\\Skins"},
                    Conversion{L"Skins\\Top1.bmp", L"C:\\Users\\me", L"Skins\\Top1.bmp"},
                    Conversion{L"", L"C:\\Users\\me", L""},
                    Conversion{L"\\\\?\\C:\\<long>\\..\\x", L"D:\\", L"\\\\?\\C:\\<long>\\..\\x"},
                    Conversion{L"\\\\?\\UNC\\server\\share\\<long>", L"D:\\", L"\\\\?\\UNC\\server\\share\\<long>"},
                    Conversion{L"\\\\.\\pipe\\<long>", L"D:\\", L"\\\\.\\pipe\\<long>"}));

// The limit counts the full form, which a relative path reaches through the
// current directory, and a path shortened by its ".." may fall under.
TEST(Long_Path_Limit, CountsTheFullForm)
{
    const std::wstring root = L"C:\\";
    const std::wstring below(Long_Path_From - 1 - root.size(), L'b');
    const std::wstring at(Long_Path_From - root.size(), L'a');
    const auto no_current = []() -> std::wstring {
        ADD_FAILURE() << "an absolute path needs no current directory";
        return L"";
    };
    EXPECT_EQ(Long_Path_Form(root + below, no_current), root + below);
    EXPECT_EQ(Long_Path_Form(root + at, no_current), L"\\\\?\\" + root + at);
    EXPECT_EQ(Long_Path_Form(root + below + L"\\x\\..", no_current), root + below + L"\\x\\..");

    const std::wstring current = L"C:\\Users\\me";
    const std::wstring name(Long_Path_From - current.size() - 1, L'r');
    EXPECT_EQ(Long_Path_Form(name, [&] { return current; }), L"\\\\?\\" + current + L"\\" + name);
    EXPECT_EQ(Long_Path_Form(name.substr(1), [&] { return current; }), name.substr(1));
}

} // namespace
