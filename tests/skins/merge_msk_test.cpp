#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/byte_stream.h"
#include "files/unique_fd.h"
#include "skins/mix.h"
#include "skins/msk_lines.h"
#include "support/call_faults.h"
#include "support/scratch_dir.h"
#include "support/tagged_lines.h"
#include "support/test_files.h"

using test_support::Entries_Below;
using test_support::Read_File;
using test_support::Scratch_Dir;
using test_support::Tagged_Lines;
using test_support::Write_File;

namespace {

using skins::Merge_Msk;
constexpr std::size_t Msk_Buffer_Size = files::Stream_Buffer_Size;

struct Merge_Case {
    std::string label;
    std::optional<std::string> top; // nullopt: no such file
    std::optional<std::string> bottom;
    std::optional<std::string> existing; // the new .msk before the merge
    std::optional<std::string> expected; // nullopt: the new .msk does not exist
};

void PrintTo(const Merge_Case &c, std::ostream *out)
{
    *out << c.label;
}

void Write_If_Given(const std::string &path, const std::optional<std::string> &bytes)
{
    if (bytes)
        Write_File(path, *bytes);
}

class Merge_Msk_Outcome : public testing::TestWithParam<Merge_Case>
{
};

TEST_P(Merge_Msk_Outcome, CarriesTopTLinesThenBottomBLines)
{
    Scratch_Dir dir;
    const std::string top = dir.Path("Top.msk"), bottom = dir.Path("Bottom.msk"), made = dir.Path("New.msk");
    Write_If_Given(top, GetParam().top);
    Write_If_Given(bottom, GetParam().bottom);
    Write_If_Given(made, GetParam().existing);

    Merge_Msk(top, bottom, made);

    EXPECT_EQ(Read_File(made), GetParam().expected);
    EXPECT_EQ(Read_File(top), GetParam().top);
    EXPECT_EQ(Read_File(bottom), GetParam().bottom);
}

const std::optional<std::string> None;

INSTANTIATE_TEST_SUITE_P(
    Lines, Merge_Msk_Outcome,
    testing::Values(
        Merge_Case{"only exact T and B tags", "T1\r\nB1\r\nt1\r\n\r\n T2\r\n", "B2\r\nT3\r\nb3\r\n", None,
                   "T1\r\nB2\r\n"},
        Merge_Case{"a lone T is a line", "T", None, None, "T\r\n"},
        Merge_Case{"line feeds alone do not end lines", "T1\nB1\nT2", None, None, "T1\nB1\nT2\r\n"},
        Merge_Case{"a line feed is not a tag", "\nT1\r\n", None, None, ""},
        Merge_Case{"lone carriage returns end lines", "T1\rB1\rT2\r", "B2\rB3", None, "T1\r\nT2\r\nB2\r\nB3\r\n"},
        Merge_Case{"carriage return at the very end", "T1\r", None, None, "T1\r\n"},
        Merge_Case{"empty line between endings", "T1\r\r\nT2", None, None, "T1\r\nT2\r\n"},
        Merge_Case{"line feed then carriage return", "T1\n\rT2", None, None, "T1\n\r\nT2\r\n"},
        Merge_Case{"bytes carried as read", std::string("T\xff\0z\t \r\n", 8), None, None,
                   std::string("T\xff\0z\t \r\n", 8)},
        Merge_Case{"line order kept", "T3\r\nT1\r\nT2", "B9\r\nB0", None, "T3\r\nT1\r\nT2\r\nB9\r\nB0\r\n"}));

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Merge_Msk_Outcome,
    testing::Values(Merge_Case{"both present replace an old file", "T1\r\nB1", "T2\r\nB2", "old\r\n",
                               "T1\r\nB2\r\n"},
                    Merge_Case{"no top creates from the bottom", None, "B1\r\nT1", None, "B1\r\n"},
                    Merge_Case{"no top appends to an old file", None, "B1\r\nT1", "old\r\n", "old\r\nB1\r\n"},
                    Merge_Case{"appending adds no line ending of its own", None, "B1", "old", "oldB1\r\n"},
                    Merge_Case{"no bottom keeps the top lines only", "T1\r\nB1", None, "old", "T1\r\n"},
                    Merge_Case{"neither creates nothing", None, None, None, None},
                    Merge_Case{"neither leaves an old file alone", None, None, "old\r\n", "old\r\n"},
                    Merge_Case{"empty top still empties an old file", "", "B1", "old\r\n", "B1\r\n"},
                    Merge_Case{"empty top alone creates an empty file", "", None, None, ""},
                    Merge_Case{"untagged sources give an empty file", "x\r\n", "y\r\n", "old", ""}));

// Lines laid across the edges of the read buffer, where a line, its tag or
// the LF of a CR LF ending opens the next read.
std::vector<Merge_Case> Buffer_Edge_Cases()
{
    const std::size_t size = Msk_Buffer_Size;
    const std::string filler_to_edge(size - 2, 'a');
    std::string short_lines;
    for (int line = 0; line < 100000; ++line)
        short_lines += (line % 3 == 0 ? "T" : "x") + std::to_string(line) + "\r\n";
    std::string short_top_lines;
    for (int line = 0; line < 100000; line += 3)
        short_top_lines += "T" + std::to_string(line) + "\r\n";
    const std::string long_line = "T" + std::string(3 * size + 7, 'b');

    return {
        {"CR ends one read, LF opens the next", "T" + filler_to_edge + "\r\nT2", None, None,
         "T" + filler_to_edge + "\r\nT2\r\n"},
        {"lone CR ends one read, tag opens the next", "T" + filler_to_edge + "\rT2", None, None,
         "T" + filler_to_edge + "\r\nT2\r\n"},
        {"CR as the last byte of a full read", "T" + filler_to_edge + "\r", None, None,
         "T" + filler_to_edge + "\r\n"},
        {"untagged line up to the edge, tagged line after", "x" + filler_to_edge + "\r\nT2\r\nx", None, None,
         "T2\r\n"},
        {"line longer than several reads", long_line + "\r\nx\r\n" + long_line, "B1", None,
         long_line + "\r\n" + long_line + "\r\nB1\r\n"},
        {"more short lines than one write buffer", short_lines, None, None, short_top_lines},
    };
}

INSTANTIATE_TEST_SUITE_P(BufferEdges, Merge_Msk_Outcome, testing::ValuesIn(Buffer_Edge_Cases()));

// Dense line endings of every kind, in files whose sizes sit around the
// read buffer's edges, so that endings fall on every kind of boundary; the
// largest files are read and written on threads of their own.
TEST(Merge_Msk, StreamedResultEqualsWholeFileSplitting)
{
    Scratch_Dir dir;
    const std::string top = dir.Path("Top.msk"), bottom = dir.Path("Bottom.msk"), made = dir.Path("New.msk");
    std::mt19937 random(20191014);
    const std::string alphabet = "TTBB\r\r\n\nxt";
    for (const std::size_t size :
         {Msk_Buffer_Size - 1, Msk_Buffer_Size, Msk_Buffer_Size + 1, 2 * Msk_Buffer_Size + 63, std::size_t{1000},
          std::size_t{63}, 9 * Msk_Buffer_Size + 17}) {
        std::string top_bytes(size, ' '), bottom_bytes(size / 2 + 1, ' ');
        for (std::string *bytes : {&top_bytes, &bottom_bytes})
            for (char &byte : *bytes)
                byte = alphabet[random() % alphabet.size()];
        Write_File(top, top_bytes);
        Write_File(bottom, bottom_bytes);

        Merge_Msk(top, bottom, made);

        ASSERT_EQ(Read_File(made), Tagged_Lines(top_bytes, 'T') + Tagged_Lines(bottom_bytes, 'B'))
            << "size " << size;
    }
}

TEST(Merge_Msk, SameSkinOnBothSidesKeepsItsTLinesThenItsBLines)
{
    Scratch_Dir dir;
    const std::string source = dir.Path("Both.msk");
    Write_File(source, "B1\r\nT1\r\nx\r\nT2\r\nB2");

    Merge_Msk(source, source, dir.Path("New.msk"));

    EXPECT_EQ(Read_File(dir.Path("New.msk")), "T1\r\nT2\r\nB1\r\nB2\r\n");
}

// The new .msk is made beside its name and put in place whole, so a source
// that is the new file itself (or a hard link to it) is read whole first,
// and a source of another name never changes.
TEST(Merge_Msk, ASourceThatIsTheNewFileIsReadWholeFirst)
{
    Scratch_Dir dir;
    const std::string top = dir.Path("Top.msk"), bottom = dir.Path("Bottom.msk");
    Write_File(top, "T1\r\nx\r\n");
    Write_File(bottom, "B1\r\nB2\r\n");
    std::filesystem::create_hard_link(bottom, dir.Path("Hard.msk"));

    EXPECT_EQ(Merge_Msk(top, bottom, top), std::nullopt);
    EXPECT_EQ(Read_File(top), "T1\r\nB1\r\nB2\r\n");

    Merge_Msk(dir.Path("Missing.msk"), dir.Path("Hard.msk"), bottom);
    EXPECT_EQ(Read_File(bottom), "B1\r\nB2\r\nB1\r\nB2\r\n");
    EXPECT_EQ(Read_File(dir.Path("Hard.msk")), "B1\r\nB2\r\n");
}

// A failure half-way leaves the new .msk as it was: never a part.
TEST(Merge_Msk, AFailureLeavesTheOldFileWhole)
{
    Scratch_Dir dir;
    const std::string top = dir.Path("Top.msk"), bottom = dir.Path("Bottom.msk"), made = dir.Path("New.msk");
    Write_File(top, "T1\r\n");
    Write_File(bottom, "B1\r\n");
    Write_File(made, "old\r\n");

    // Reads: the top file, its end, then the bottom file.
    test_support::Fail_Call(test_support::Call::Read, 3, EIO);
    const std::optional<skins::Unwritten_File> failed = Merge_Msk(top, bottom, made);
    test_support::Reset_Calls();

    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->failed_path, bottom);
    EXPECT_EQ(failed->error, EIO);
    EXPECT_EQ(Read_File(made), "old\r\n");
    EXPECT_EQ(Entries_Below(dir.Path()), (std::set<std::string>{"Top.msk", "Bottom.msk", "New.msk"}));
}

TEST(Merge_Msk, PathsHoldingNulNeverOpen)
{
    Scratch_Dir dir;
    const std::string top = dir.Path("Top.msk");
    Write_File(top, "T1\r\n");
    Write_File(dir.Path("Cut"), "B1\r\n");
    const std::string cut_at_nul = dir.Path("Cut") + std::string("\0.msk", 5);

    const std::optional<skins::Unwritten_File> cut_source = Merge_Msk(top, cut_at_nul, dir.Path("New.msk"));
    const std::optional<skins::Unwritten_File> cut_target = Merge_Msk(top, top, cut_at_nul);

    ASSERT_TRUE(cut_source && cut_target);
    EXPECT_EQ(cut_source->error, EINVAL);
    EXPECT_EQ(cut_target->error, EINVAL);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("New.msk")));
    EXPECT_EQ(Read_File(dir.Path("Cut")), "B1\r\n");
}

} // namespace
