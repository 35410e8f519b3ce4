// Hostile .msk files under the window (see support/hostile_case_posix.h for the
// rules every case keeps): binary bytes, odd line ends, a FIFO, one line of
// hundreds of megabytes.
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <gtest/gtest.h>

#include "support/hostile_case_posix.h"
#include "support/qt_printers.h"
#include "ui/message_boxes.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"

using test_support::Read_File;
using test_support::Tagged_Lines;
using test_support::Write_File;

namespace {

namespace fs = std::filesystem;
using namespace test_support;

constexpr std::size_t Huge_Msk_Bytes = 300 * MiB;

struct Msk_Kind {
    std::string name;
    std::function<void(const std::string &path)> make;
    // The new .msk after a save of "Bad" over "Bad": nullopt when it must not
    // be written at all.
    std::function<std::optional<std::string>()> expected;
};

// The skin "Bad" has good pictures and a hostile .msk; the user picks it as
// top and bottom skin and saves the mix, whose .msk takes its "T" lines then
// its "B" lines.
Hostile_Case Msk_Case(const Msk_Kind &kind, bool huge = false)
{
    Hostile_Case c;
    c.name = "Msk" + kind.name;
    c.huge = huge;
    c.prepare = [kind](Case_Run &run) {
        run.Write_Skins({Alpha, Beta, Bad});
        fs::remove(run.home.Skin_File("Bad.msk"));
        kind.make(run.home.Skin_File("Bad.msk"));
    };
    c.act = [kind](Case_Run &run) {
        ui::Skinner &window = *run.window;
        run.Click_Item(Controls_Of(window).Top_List, 1);
        run.Click_Item(Controls_Of(window).Bottom_List, 1);
        const std::vector<std::string> before = run.Skins_Files();
        run.Save_As(QStringLiteral("Mixed"));

        if (kind.expected())
            EXPECT_EQ(run.Messages().size(), 1u) << "only the question";
        else
            Expect_Told_Unwritten(run, {"Mixed.msk"});
        Expect_Made_Files(run, {{"1.bmp", "Bad1.bmp"}, {"2.bmp", "Bad2.bmp"}, {"3.bmp", "Bad3.bmp"},
                                {".ini", "Bad.ini"}});
        const std::string made = run.home.Skin_File("Mixed.msk");
        const std::optional<std::string> expected = kind.expected();
        if (expected)
            EXPECT_TRUE(Read_File(made) == *expected) << "the merged .msk differs";
        else
            EXPECT_FALSE(fs::exists(made));
        Expect_Only_New_Skin_Added(run, before);
        Expect_Selection_After_Save(window, true);
    };
    return c;
}

Msk_Kind Msk_Of(const std::string &name, const std::string &content)
{
    return {name, [content](const std::string &path) { Write_File(path, content); },
            [content]() -> std::optional<std::string> {
                return Tagged_Lines(content, 'T') + Tagged_Lines(content, 'B');
            }};
}

std::string Binary_Msk()
{
    using namespace std::string_literals;
    return "T\0\x01\xff\r\nB\0\0\r\n\0T\r\nT\x80\x81\rB\xfe\r\n\r\nt\0\r\n"s + Random_Bytes(2048, 11)
           + "\rTlast\0"s;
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
        run.Click_Item(Controls_Of(window).Top_List, 1);
        run.Click_Item(Controls_Of(window).Bottom_List, 1);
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
    cases.push_back(Msk_Case({"Fifo", Make_Fifo, []() -> std::optional<std::string> { return std::nullopt; }}));
    cases.push_back(Huge_Line_Case());
    return cases;
}

class HostileMsk : public ::testing::TestWithParam<Hostile_Case>
{
};

TEST_P(HostileMsk, WindowCopesWithoutDamage)
{
    Run_Hostile_Case(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileMsk, ::testing::ValuesIn(Cases()), Case_Name);

} // namespace
