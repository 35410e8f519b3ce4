#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "files/regular_file.h"
#include "regular_file_fixture.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

using test_support::Read_File;
using test_support::Scratch_Dir;
using test_support::Write_File;

namespace {

using files::Open_Regular_File;
using files::Read_Whole_File;

using regular_file_fixture::Kind_Case;

const Kind_Case Kinds[] = {
    {"regular file", [](const Scratch_Dir &dir) { Write_File(dir.Path("Name"), "old"); }, 0, 0},
    {"nothing", [](const Scratch_Dir &) {}, ENOENT, ENOENT},
    {"directory", [](const Scratch_Dir &dir) { std::filesystem::create_directory(dir.Path("Name")); }, EISDIR,
     EISDIR},
};

class Open_By_Kind : public testing::TestWithParam<Kind_Case>
{
};

TEST_P(Open_By_Kind, OnlyRegularFilesOpenAndNothingBlocks)
{
    Scratch_Dir dir;
    GetParam().make(dir);

    const files::Opened_File read = Open_Regular_File(dir.Path("Name"));
    EXPECT_EQ(read.error, GetParam().error);
    EXPECT_EQ(read.Opened(), GetParam().error == 0);
    const files::Opened_File own = files::Open_Regular_File_Not_Followed(dir.Path("Name"));
    EXPECT_EQ(own.error, GetParam().not_followed_error);
    EXPECT_EQ(own.Opened(), GetParam().not_followed_error == 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Open_By_Kind, testing::ValuesIn(Kinds));

TEST(Open_Regular_File, PathsThatCannotNameAFile)
{
    Scratch_Dir dir;
    Write_File(dir.Path("Cut"), "x");
    const std::string cut_at_nul = dir.Path("Cut") + std::string("\0.msk", 5);

    EXPECT_EQ(Open_Regular_File(cut_at_nul).error, EINVAL);
    EXPECT_EQ(Open_Regular_File("").error, ENOENT);
    EXPECT_EQ(Read_File(dir.Path("Cut")), "x");
}

struct Whole_Case {
    const char *label;
    std::string content;
    std::size_t bound;
    int error;
};

void PrintTo(const Whole_Case &c, std::ostream *out)
{
    *out << c.label;
}

class Read_Whole : public testing::TestWithParam<Whole_Case>
{
};

TEST_P(Read_Whole, ReadsUpToTheBound)
{
    Scratch_Dir dir;
    Write_File(dir.Path("File"), GetParam().content);

    const files::Whole_File whole = Read_Whole_File(dir.Path("File"), GetParam().bound);

    EXPECT_EQ(whole.error, GetParam().error);
    EXPECT_EQ(whole.bytes, GetParam().error == 0 ? GetParam().content : std::string());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Read_Whole,
    testing::Values(Whole_Case{"empty", "", 10, 0}, Whole_Case{"exactly the bound", "0123456789", 10, 0},
                    Whole_Case{"one byte over", "0123456789a", 10, EFBIG},
                    Whole_Case{"several read chunks", std::string(300 * 1024, 'x'), 1024 * 1024, 0},
                    Whole_Case{"bytes of every value", std::string("\0\xff\r\n", 4), 4, 0}));

TEST(Read_Whole_File, NotARegularFile)
{
    Scratch_Dir dir;
    EXPECT_EQ(Read_Whole_File(dir.Path("Missing"), 10).error, ENOENT);
    EXPECT_EQ(Read_Whole_File(dir.Path(), 10).error, EISDIR);
    // A device: refused, not read until the bound.
    EXPECT_EQ(Read_Whole_File(test_support::Device_Name, 10).error, EINVAL);
}

// Bytes go to and from the disk as they are, whatever the system: no line
// end is translated, and no byte ends the file early.
TEST(Read_Whole_File, EveryByteAsOnDisk)
{
    Scratch_Dir dir;
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    bytes += "\r\n\n\x1a\r";
    Write_File(dir.Path("File"), bytes);
    EXPECT_EQ(Read_Whole_File(dir.Path("File"), 1024).bytes, bytes);
}

// Names are UTF-8 on every system.
TEST(Open_Regular_File, NamesBeyondAscii)
{
    Scratch_Dir dir;
    const std::string name = dir.Path("\xc3\x89t\xc3\xa9 \xe6\x97\xa5\xf0\x9f\x8e\xb9");
    Write_File(name, "summer");
    EXPECT_EQ(Read_Whole_File(name, 10).bytes, "summer");
}

} // namespace
