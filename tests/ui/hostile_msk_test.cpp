// Hostile .msk files under the window (see support/hostile_case.h for the
// rules every case keeps): binary bytes, odd line ends, one line of hundreds
// of megabytes.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hostile_msk_fixture.h"
#include "support/qt_printers.h"
#include "ui_skinner.h"

namespace {

namespace fs = std::filesystem;
using namespace test_support;
using namespace hostile_msk_suites;

constexpr std::size_t Huge_Msk_Bytes = 300 * MiB;

std::string Binary_Msk()
{
    using namespace std::string_literals;
    return "T\0\x01\xff\r\nB\0\0\r\n\0T\r\nT\x80\x81\rB\xfe\r\n\r\nt\0\r\n"s + Random_Bytes(2048, 11) + "\rTlast\0"s;
}

std::string Msk_Without_Line_Ends()
{
    std::string line = "T";
    for (int i = 0; i < 100000; ++i)
        line += static_cast<char>('a' + i % 26);
    return line;
}

// One line of 300 MB: a "T", then a hole that reads as NUL bytes. The merge
// carries it whole, so it is written out again byte for byte.
Msk_Kind Huge_Line_Msk()
{
    return {"SingleLineOfHundredsOfMegabytes",
            [](const std::string &path) { Write_Sparse(path, "T", Huge_Msk_Bytes); },
            []() -> std::optional<std::string> { return std::nullopt; }};
}

Hostile_Case Huge_Line_Case()
{
    Hostile_Case c = Msk_Case(Huge_Line_Msk(), true);
    c.act = [](Case_Run &run) {
        ui::Skinner &window = *run.window;
        run.Click_Item(window.Form().Top_List, 1);
        run.Click_Item(window.Form().Bottom_List, 1);
        run.Save_As(QStringLiteral("Mixed"));

        const std::string made = run.home.Skin_File("Mixed.msk");
        std::error_code error;
        ASSERT_EQ(fs::file_size(made, error), Huge_Msk_Bytes + 2);
        std::ifstream file(made, std::ios::binary);
        std::string start(16, '\x7f'), end(2, '\0');
        file.read(&start[0], 16);
        file.seekg(-2, std::ios::end);
        file.read(&end[0], 2);
        EXPECT_EQ(start, std::string("T") + std::string(15, '\0'));
        EXPECT_EQ(end, "\r\n");
        Expect_Selection_After_Save(window, true);
        fs::remove(made, error); // 300 MB less to scan afterwards
    };
    return c;
}

std::vector<Hostile_Case> Cases()
{
    std::vector<Hostile_Case> cases;
    cases.push_back(Msk_Case(Msk_Of("BinaryBytesAndNuls", Binary_Msk())));
    cases.push_back(Msk_Case(Msk_Of("NoLineEnds", Msk_Without_Line_Ends())));
    cases.push_back(Msk_Case(Msk_Of("OnlyCarriageReturns", "\r\r\rT1\rB1\r\r\rT2\rB2")));
    cases.push_back(Msk_Case(Msk_Of("LineFeedsOnly", "T1\nB1\nT2\n")));
    cases.push_back(Huge_Line_Case());
    return cases;
}

TEST_P(HostileMsk, WindowCopesWithoutDamage)
{
    Run_Hostile_Case(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileMsk, ::testing::ValuesIn(Cases()), Case_Name);

} // namespace
