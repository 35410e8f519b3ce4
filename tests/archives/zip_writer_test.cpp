/*
 * Checks Write_Zip from both sides: what it writes is read back through Read_Archive, and what it
 * refuses must leave the folder as it was. Write_Zip takes the archive's path and a list of
 * members, each a stored name with the path of its source, and returns 0 or an errno value.
 * Through an optional last argument it also tells which file the error concerns. Sources are
 * written to the scratch folder before the call, so a listing of that folder shows whatever the
 * call left behind.
 */
#include <cerrno>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "archives/archive_reader.h"
#include "archives/zip_writer.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

#include "archive_fixture.h"

using archive_suites::Recording_Sink;
using archives::Write_Zip;
using archives::Zip_Member;

namespace {

// The flags of the zip's first local header.
unsigned First_Flags(const std::string &zip)
{
    // The flags are the two bytes at offset 6, low byte first. The casts keep a byte of 0x80 or
    // more from turning negative and filling the upper bits. The zip must have at least 8 bytes.
    return static_cast<unsigned char>(zip[6]) | static_cast<unsigned char>(zip[7]) << 8;
}

TEST(Zip_Writer, WritesWhatTheReaderReadsBackByteForByte)
{
    test_support::Scratch_Dir dir;
    std::string picture(300000, '\0');
    // The bytes run through 0 to 250 and repeat every 251, so the picture deflates well, while a
    // block lost or moved by a power of two would not match.
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<char>(i * 7 % 251);
    // The first name is split after 0xA9 because the 1 would otherwise be read as part of the hex
    // escape.
    const std::vector<Zip_Member> members = {
        {"Caf\xc3\xa9"
         "1.bmp",
         dir.Write("top.bmp", picture)},
        {"Caf\xc3\xa9.ini", dir.Write("skin.ini", "[Skin]\r\n")},
        {"Caf\xc3\xa9.msk", dir.Write("empty.msk", "")},
    };
    const std::string archive = dir.Path("Caf\xc3\xa9.zip");
    ASSERT_EQ(Write_Zip(archive, members), 0);

    Recording_Sink sink;
    ASSERT_EQ(archives::Read_Archive(archive, sink), std::nullopt);
    EXPECT_EQ(sink.ended, (std::vector<std::string>{"Caf\xc3\xa9"
                                                    "1.bmp",
                                                    "Caf\xc3\xa9.ini", "Caf\xc3\xa9.msk"}));
    EXPECT_EQ(sink.files["Caf\xc3\xa9"
                         "1.bmp"],
              picture);
    EXPECT_EQ(sink.files["Caf\xc3\xa9.ini"], "[Skin]\r\n");
    EXPECT_EQ(sink.files["Caf\xc3\xa9.msk"], "");
    // Flagged as UTF-8, so that every unzip shows the name, and deflated.
    const std::string bytes = *test_support::Read_File(archive);
    EXPECT_TRUE(First_Flags(bytes) & (1u << 11));
    // Stored without compression, the archive would be larger than the picture alone.
    EXPECT_LT(bytes.size(), picture.size());
}

TEST(Zip_Writer, AsciiNamesCarryNoFlag)
{
    test_support::Scratch_Dir dir;
    const std::string archive = dir.Path("Retro.zip");
    ASSERT_EQ(Write_Zip(archive, {{"Retro1.bmp", dir.Write("a", "x")}}), 0);
    // ASCII reads the same in code page 437 and in UTF-8, so the name is clear without bit 11.
    EXPECT_FALSE(First_Flags(*test_support::Read_File(archive)) & (1u << 11));
}

TEST(Zip_Writer, NeverReplaces)
{
    test_support::Scratch_Dir dir;
    const std::string archive = dir.Write("Retro.zip", "mine");
    std::string failed;
    EXPECT_EQ(Write_Zip(archive, {{"Retro1.bmp", dir.Write("a", "x")}}, &failed), EEXIST);
    // Here the file at fault is the archive itself, not one of the sources.
    EXPECT_EQ(failed, archive);
    EXPECT_EQ(test_support::Read_File(archive), "mine");
    // The listing also shows that no half-written or temporary file stays behind.
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"Retro.zip", "a"}));
}

// Names a zip cannot hold as they are, and failures of the sources: each
// refused with its error, the file it concerns named, nothing written.
struct Refused_Case {
    const char *label;
    std::vector<std::string> names; // each stored from a source of its own, "-" for one that is missing
    int error;
    // Index into names. For a name given twice it is the second one, since the first was still
    // acceptable.
    std::size_t failed_member;
};

void PrintTo(const Refused_Case &c, std::ostream *out)
{
    *out << c.label;
}

const Refused_Case Refused_Cases[] = {
    {"not UTF-8", {"Retro1.bmp", "Caf\xe9.bmp"}, EILSEQ, 1},
    {"a folder", {"Pack/Retro1.bmp"}, EILSEQ, 0},
    {"a backslash", {"Pack\\Retro1.bmp"}, EILSEQ, 0},
    {"a control character", {"Retro\n1.bmp"}, EILSEQ, 0},
    {"empty", {""}, EILSEQ, 0},
    {"a parent", {".."}, EILSEQ, 0},
    {"twice", {"Retro1.bmp", "Retro1.bmp"}, EEXIST, 1},
    {"a missing source", {"Retro1.bmp", "-"}, ENOENT, 1},
};

class Zip_Writer_Refusal : public testing::TestWithParam<Refused_Case>
{
};

TEST_P(Zip_Writer_Refusal, WritesNothing)
{
    test_support::Scratch_Dir dir;
    std::vector<Zip_Member> members;
    for (std::size_t i = 0; i < GetParam().names.size(); ++i) {
        const std::string source = "source" + std::to_string(i);
        const std::string &name = GetParam().names[i];
        // A missing source gets a valid name of its own, so that only ENOENT can be the reason.
        // Each member has a separate source file, which makes "twice" a matter of the stored names
        // alone.
        members.push_back({name == "-" ? "Retro2.bmp" : name,
                           name == "-" ? dir.Path(source) : dir.Write(source, "x")});
    }
    // Taken after the sources are written, so that any difference afterwards comes from Write_Zip.
    const std::set<std::string> before = dir.Names();
    std::string failed;
    EXPECT_EQ(Write_Zip(dir.Path("Retro.zip"), members, &failed), GetParam().error);
    // The source's path is reported, not the stored name, which may be the very thing that cannot
    // be shown.
    EXPECT_EQ(failed, members[GetParam().failed_member].source_path);
    EXPECT_EQ(dir.Names(), before);
}

INSTANTIATE_TEST_SUITE_P(Names, Zip_Writer_Refusal, testing::ValuesIn(Refused_Cases));

} // namespace
