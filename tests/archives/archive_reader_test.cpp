/*
 * Runs Read_Archive over archives built in memory and written to a scratch folder, and compares
 * the refusal it returns with what a Recording_Sink noted. A result of nullopt means the whole
 * archive was read. The sink lists the files begun and those ended, keeps their bytes by name, and
 * can be set to skip files or to fail part way, so one helper serves the plain reads, the limits,
 * the write errors and the cancelling. The last two tests need no archive: they check the suffix
 * test and the words of a refusal directly.
 */
#include <cerrno>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "archives/archive_reader.h"
#include "support/scratch_dir.h"

#include "archive_fixture.h"

using namespace archive_suites;
using archives::Read_Archive;
using archives::Refusal_Kind;

namespace {

// A pack as users share them: two skins in a folder, beside a readme.
const std::vector<Member> Pack = {
    Folder("Pack/"),
    File("Pack/Retro1.bmp", "top"),
    File("Pack/Retro2.bmp", std::string(5000, 'b')),
    File("Pack/Night2.bmp", "bottom"),
    File("Pack/readme.txt", "hello"),
};

class Every_Format : public testing::TestWithParam<Format>
{
};

TEST_P(Every_Format, ReadsEveryFileInOrderWithItsBytes)
{
    test_support::Scratch_Dir dir;
    // The suffix names no known format, so the reader has to tell each of them from the bytes
    // alone.
    const std::string path = dir.Write("pack.archive", Make_Archive(GetParam(), Pack));
    Recording_Sink sink;
    EXPECT_EQ(Read_Archive(path, sink), std::nullopt);
    // The folder entry "Pack/" is missing here on purpose: it is read without a file being begun
    // for it.
    const std::vector<std::string> files = {"Pack/Retro1.bmp", "Pack/Retro2.bmp", "Pack/Night2.bmp",
                                            "Pack/readme.txt"};
    EXPECT_EQ(sink.begun, files);
    EXPECT_EQ(sink.ended, files);
    EXPECT_EQ(sink.files["Pack/Retro2.bmp"], std::string(5000, 'b'));
    EXPECT_EQ(sink.files["Pack/readme.txt"], "hello");
}

INSTANTIATE_TEST_SUITE_P(Formats, Every_Format,
                         testing::Values(Format::Zip, Format::Zip_Stored, Format::Ustar, Format::Pax,
                                         Format::Gnu_Tar, Format::Tar_Gz));

// Names as a file manager shows them, from the bytes each kind of archive
// stores.
struct Name_Case {
    const char *label;
    std::string archive;
    std::string shown;
};

void PrintTo(const Name_Case &c, std::ostream *out)
{
    *out << c.label;
}

// The defaults describe a zip made on Unix (3) with no flags. Bit 11 of the flags marks the name
// as UTF-8, and a made_on of 0 means DOS, where a backslash parts folders.
Raw_Entry Named(std::string name, std::uint16_t flags = 0, std::string extra = {}, std::uint8_t made_on = 3)
{
    Raw_Entry entry;
    entry.name = std::move(name);
    entry.bytes = "picture";
    entry.flags = flags;
    entry.extra = std::move(extra);
    entry.made_on = made_on;
    return entry;
}

// Expected names are UTF-8. In the first case 0x82 becomes e acute, 0x9C the pound sign, 0xE1
// sharp s and 0xE2 Gamma. Its literal is split before the 5 because a hex escape takes every hex
// digit that follows, and "\x9c5" would be one character too large. A Unicode path field counts
// only for the name it was made from: the one made from "old.bmp" is ignored, and 0x82 is read by
// code page 437 again.
const Name_Case Name_Cases[] = {
    {"code page 437 without the flag",
     Raw_Zip({Named("\x82t\x82 \x9c"
                    "5 \xe1\xe2.bmp")}),
     "\u00e9t\u00e9 \u00a35 \u00df\u0393.bmp"},
    {"code page 437 box drawing and the last byte", Raw_Zip({Named("\xc9\xcd\xbb\xff")}),
     "\u2554\u2550\u2557\u00a0"},
    {"UTF-8 with the flag", Raw_Zip({Named("\xc3\xa9t\xc3\xa9.bmp", 1 << 11)}), "\u00e9t\u00e9.bmp"},
    // The same bytes without the flag are code page 437, as every unzip shows them.
    {"UTF-8 bytes without the flag", Raw_Zip({Named("\xc3\xa9.bmp")}), "\u251c\u2310.bmp"},
    {"Unicode path field", Raw_Zip({Named("\x82.bmp", 0, Unicode_Path_Field("\x82.bmp", "\xce\xbb.bmp"))}),
     "\u03bb.bmp"},
    {"Unicode path field of another name",
     Raw_Zip({Named("\x82.bmp", 0, Unicode_Path_Field("old.bmp", "\xce\xbb.bmp"))}), "\u00e9.bmp"},
    {"backslash parts folders in a DOS zip", Raw_Zip({Named("Pack\\Skin1.bmp", 0, {}, 0)}), "Pack/Skin1.bmp"},
    {"dot parts dropped", Make_Archive(Format::Ustar, {File("./Pack//./Skin1.bmp", "x")}), "Pack/Skin1.bmp"},
    {"pax name in UTF-8", Raw_Tar({{"Skin1.bmp", "x", "\xce\xbb/\xe2\x82\xac.bmp"}}), "\u03bb/\u20ac.bmp"},
    {"ustar name in UTF-8", Raw_Tar({{"\xce\xbb.bmp", "x", ""}}), "\u03bb.bmp"},
    {"Zip64 entry", Make_Archive(Format::Zip64, {File("Skin1.bmp", "x")}), "Skin1.bmp"},
};

class Entry_Names : public testing::TestWithParam<Name_Case>
{
};

TEST_P(Entry_Names, ShowAsTheUserSeesThem)
{
    test_support::Scratch_Dir dir;
    const std::string path = dir.Write("names.zip", GetParam().archive);
    Recording_Sink sink;
    const auto refusal = Read_Archive(path, sink);
    // The message is built only when the check fails, which is when refusal holds a value, so the
    // dereference never meets nullopt.
    ASSERT_EQ(refusal, std::nullopt) << archives::Refusal_Words(*refusal);
    EXPECT_EQ(sink.begun, std::vector<std::string>{GetParam().shown});
}

INSTANTIATE_TEST_SUITE_P(Names, Entry_Names, testing::ValuesIn(Name_Cases));

// A file the sink skips is still decompressed and counted: skipping
// cannot carry a bomb past the limits.
TEST(Archive_Reader, SkippedFilesCountAgainstTheLimits)
{
    test_support::Scratch_Dir dir;
    const std::string path = dir.Write("big.tar",
                                       Make_Archive(Format::Pax, {File("readme.txt", std::string(3000, 'r'))}));
    Recording_Sink sink;
    sink.take = false;
    // Limits are given as bytes per entry, entries, total bytes and ratio. The readme has 3000
    // bytes against 2000 per entry, and no other limit is near.
    const auto refusal = Read_Archive(path, sink, archives::Limits{2000, 10, 1 << 20, 1000});
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->kind, Refusal_Kind::Entry_Too_Large);
    EXPECT_TRUE(sink.files.empty());
    // Under the default limits the same archive reads to its end. The sink still skips, and a
    // skipped file is never reported as ended.
    EXPECT_EQ(Read_Archive(path, sink), std::nullopt);
    EXPECT_TRUE(sink.ended.empty());
}

TEST(Archive_Reader, ASinkErrorStopsTheReadWithIt)
{
    test_support::Scratch_Dir dir;
    const std::string path = dir.Write("pack.zip", Make_Archive(Format::Zip, Pack));
    Recording_Sink sink;
    sink.write_error = ENOSPC;
    // "Retro1.bmp" has 3 bytes and passes; the 5000 bytes of "Retro2.bmp" cross the 1000, so the
    // error falls inside the second file. That file must be named in the refusal and must not be
    // ended.
    sink.fail_after = 1000;
    const auto refusal = Read_Archive(path, sink);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->kind, Refusal_Kind::Sink_Failed);
    EXPECT_EQ(refusal->error, ENOSPC);
    EXPECT_EQ(refusal->entry, "Pack/Retro2.bmp");
    EXPECT_EQ(sink.ended, std::vector<std::string>{"Pack/Retro1.bmp"});
}

TEST(Archive_Reader, CancelledBetweenEntriesOrBlocks)
{
    test_support::Scratch_Dir dir;
    const std::string path = dir.Write("pack.tgz", Make_Archive(Format::Tar_Gz, Pack));
    // Each round says yes to one question only, the first, the second and so on to the eighth. The
    // reader must therefore stop at the first yes, and must ask at least eight times before the
    // end of this archive, or a later round would come back without a refusal. Fewer than four
    // files ended shows that it stopped before finishing the pack.
    for (int answer = 1; answer <= 8; ++answer) {
        Recording_Sink sink;
        int asked = 0;
        const auto refusal = Read_Archive(path, sink, {}, [&] { return ++asked == answer; });
        ASSERT_TRUE(refusal.has_value()) << answer;
        EXPECT_EQ(refusal->kind, Refusal_Kind::Cancelled);
        EXPECT_LT(sink.ended.size(), 4u);
    }
}

TEST(Archive_Reader, SuffixesTaken)
{
    // Case does not matter, and a folder with a dot in its name does not confuse the check.
    for (const char *name : {"pack.zip", "PACK.ZIP", "a.tar", "a.tar.gz", "a.TGZ", "dir.d/x.Tar.Gz"})
        EXPECT_TRUE(archives::Has_Archive_Suffix(name)) << name;
    // A suffix needs a name before it, must come last, and a lone ".gz" is not enough without
    // ".tar".
    for (const char *name : {"zip", ".zip", "a.gz", "a.zip.txt", "a.rar", "a.7z", "a.tar.bz2", "Skin1.bmp"})
        EXPECT_FALSE(archives::Has_Archive_Suffix(name)) << name;
}

TEST(Archive_Reader, WordsNameTheEntryAndTheReason)
{
    using archives::Refusal;
    EXPECT_EQ(archives::Refusal_Words(Refusal{Refusal_Kind::Unsafe_Name, "a/../b", 0, {}}),
              "entry 'a/../b' leaves the archive's folder");
    // The length is passed because the NUL would otherwise end the string after "a". Both control
    // characters come out as two upper-case hex digits, so the message stays on one line.
    EXPECT_EQ(archives::Refusal_Words(Refusal{Refusal_Kind::Unsafe_Name, std::string("a\0b\n", 4), 0, {}}),
              "entry 'a\\x00b\\x0A' holds a control character");
    EXPECT_EQ(archives::Refusal_Words(Refusal{Refusal_Kind::Link, "Skin1.bmp", 0, {}}),
              "entry 'Skin1.bmp' is a link");
    EXPECT_EQ(archives::Refusal_Words(Refusal{Refusal_Kind::Damaged, {}, 0, "Truncated ZIP file data"}),
              "is damaged: Truncated ZIP file data");
    EXPECT_EQ(archives::Refusal_Words(Refusal{Refusal_Kind::Not_An_Archive, {}, 0, {}}),
              "is not a zip, tar or tar.gz archive");
}

} // namespace
