// Archives that must be refused, each with the reason a user is told and
// nothing handed on as a whole file. One body for all the cases.
#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "archives/archive_reader.h"
#include "support/scratch_dir.h"

#include "archive_fixture.h"

using namespace archive_suites;
using archives::Limits;
using archives::Refusal_Kind;

namespace {

// One archive and what reading it must give. To add a case, add a row in Cases(); the test body
// needs no change. The label also becomes part of the test's name, so it must stay unique once its
// spaces and signs are turned into underscores.
struct Hostile_Case {
    const char *label;
    std::string bytes;
    Refusal_Kind kind;
    // With nullopt the entry of the refusal is not checked at all, which suits refusals of the
    // archive as a whole.
    std::optional<std::string> entry = std::nullopt; // the entry named, when it is one
    Limits limits = {};
};

void PrintTo(const Hostile_Case &c, std::ostream *out)
{
    *out << c.label;
}

// For tars the archive writer can produce itself. Names whose exact bytes matter, such as those
// that are not UTF-8, go through Raw_Tar instead.
std::string Tar_Of(std::vector<Member> members)
{
    return Make_Archive(Format::Pax, members);
}

Raw_Entry Raw(std::string name, std::string bytes = "x")
{
    Raw_Entry entry;
    entry.name = std::move(name);
    entry.bytes = std::move(bytes);
    return entry;
}

// In a zip made on DOS a backslash parts folders, so "..\..\Skin1.bmp" is refused as
// "../../Skin1.bmp". Without this mark the name keeps its backslash and is refused for having one,
// which is a different case.
Raw_Entry Made_On_Dos(Raw_Entry entry)
{
    entry.made_on = 0;
    return entry;
}

// The mode carries the file type in its high bits, as stat does: 0120777 is a symbolic link,
// 0020644 a character device and 0140644 a socket. The permission bits play no part in these
// cases.
Raw_Entry With_Mode(Raw_Entry entry, std::uint32_t mode)
{
    entry.unix_mode = mode;
    return entry;
}

// Bit 0 of a zip entry's flags says that it is encrypted. The bytes themselves stay plain, so the
// flag alone has to bring the refusal.
Raw_Entry Encrypted(Raw_Entry entry)
{
    entry.flags |= 1;
    return entry;
}

// A keep larger than the archive returns it whole without an error, so a new case must check that
// its cut really falls inside. The tar case keeps 1724 bytes, which cannot hold the 3000 of its
// file.
std::string Cut(const std::string &bytes, std::size_t keep)
{
    return bytes.substr(0, keep);
}

// A byte of a stored entry's data changed: its CRC no longer matches.
std::string Flipped_Data()
{
    std::string zip = Raw_Zip({Raw("Skin1.bmp", "picture bytes")});
    // The data begins after the 30 fixed bytes of the local header and the 9 of "Skin1.bmp". Index
    // 3 of it is the "t" of "picture", which becomes "T". The length stays the same, so no size
    // gives the change away.
    zip[30 + 9 + 3] ^= 0x20;
    return zip;
}

// One local header listed twice by the central directory: the same bytes
// read as two files, the trick of zip bombs that overlap their entries.
std::string Shared_Local_Header()
{
    const Raw_Entry entry = Raw("Skin1.bmp", std::string(100, 'z'));
    std::string zip = Local_Header(entry) + entry.bytes;
    const std::uint64_t directory = zip.size();
    Raw_Entry again = entry;
    // The names must differ, or the archive would be refused for a duplicate name before showing
    // anything about the shared header.
    again.name = "Skin2.bmp";
    // Both records give offset 0, where the single local header stands. The directory itself
    // begins after that header and its 100 bytes of data.
    zip += Central_Header(entry, 0) + Central_Header(again, 0);
    return zip + End_Record(2, zip.size() - directory, directory);
}

// A Zip64 locator that points far outside the file. Found by fuzzing: the
// seek there failed, and the archive was refused as unreadable by the
// system rather than as damaged.
std::string Locator_Outside_The_File()
{
    std::string zip = Raw_Zip({Raw("Skin1.bmp")});
    // The locator is 20 bytes: signature, disk number, offset of the Zip64 end record, and number
    // of disks. Only the offset is wrong; taken as a signed number it would be -256.
    std::string locator = "PK\6\7";
    Put(locator, 0, 4);
    Put(locator, 0xFFFFFFFFFFFFFF00u, 8);
    Put(locator, 1, 4);
    // The locator has to stand right before the end record, where readers look for it. It goes in
    // after the directory, so the offsets already stored remain true.
    return zip.insert(zip.rfind("PK\5\6"), locator);
}

// A zip bomb of overlapping entries, stored: each entry's data is the rest
// of the file, the next entries' headers and data included, so the file's
// bytes are read again for every entry. Only the bytes read from the file
// counted against those decompressed show it: the sizes claimed are true.
std::string Overlapping_Entries()
{
    constexpr int count = 100;
    std::vector<Raw_Entry> entries(count);
    std::string tail(100000, 'k');
    std::vector<std::string> headers(count);
    // Built from the last entry to the first, since each entry's data contains all the entries
    // after it and its header can be made only once that data is known. The index is signed so
    // that the loop can end below zero.
    for (int i = count - 1; i >= 0; --i) {
        entries[i] = Raw("Skin" + std::to_string(i) + ".bmp", tail);
        headers[i] = Local_Header(entries[i]);
        // Entry 99 holds just the 100000 bytes; entry 98 holds the header of 99 and those bytes,
        // and so on down.
        tail = headers[i] + tail;
    }
    std::string zip = tail;
    const std::uint64_t directory = zip.size();
    std::uint64_t offset = 0;
    for (int i = 0; i < count; ++i) {
        zip += Central_Header(entries[i], offset);
        // The local headers follow each other with no data between them, so each offset is the sum
        // of the header sizes before it: 0, then 39, then 78.
        offset += headers[i].size();
    }
    // The file comes to roughly 110 KB while its entries add up to about 10 MB, some 90 times as
    // much. The case allows a ratio of 20 and keeps its other limits far away.
    return zip + End_Record(count, zip.size() - directory, directory);
}

const std::string Zeros_Megabytes = std::string(4 << 20, '\0');
// Must stay below Zeros_Megabytes, as objects at namespace scope are initialised in the order they
// are written. Four megabytes of zeros deflate to a few kilobytes, a ratio far above the 50 its
// case allows.
const std::string Deflated_Zeros = Make_Archive(Format::Zip, {File("zeros.bmp", Zeros_Megabytes)});

// Each limit case crosses one limit and stays under the others, so the kind of refusal is certain.
// An entry of 1001 bytes breaks only the 1000 per entry; two of 600 each fit that limit, but the
// second brings the total to 1200 against 1000. The ratio is high by default to keep it out of the
// way.
Limits Small(std::uint64_t entry_bytes, std::size_t entries, std::uint64_t total_bytes, std::uint64_t ratio = 1000)
{
    return Limits{entry_bytes, entries, total_bytes, ratio};
}

const std::vector<Hostile_Case> &Cases()
{
    // Built on the first call and kept for the whole run. Several rows differ from a readable
    // archive in a single point, so keep a new row to one fault: with two, the refusal could come
    // from the other one.
    static const std::vector<Hostile_Case> cases = {
        {"absolute tar path", Tar_Of({File("/tmp/Skin1.bmp", "x")}), Refusal_Kind::Unsafe_Name, "/tmp/Skin1.bmp"},
        {"absolute zip path", Raw_Zip({Raw("/Skin1.bmp")}), Refusal_Kind::Unsafe_Name, "/Skin1.bmp"},
        {"drive letter", Raw_Zip({Raw("C:/Skin1.bmp")}), Refusal_Kind::Unsafe_Name, "C:/Skin1.bmp"},
        {"drive-relative name", Raw_Zip({Raw("c:Skin1.bmp")}), Refusal_Kind::Unsafe_Name, "c:Skin1.bmp"},
        {"parent in tar", Tar_Of({File("Pack/../../Skin1.bmp", "x")}), Refusal_Kind::Unsafe_Name,
         "Pack/../../Skin1.bmp"},
        {"parent in zip", Raw_Zip({Raw("../Skin1.bmp")}), Refusal_Kind::Unsafe_Name, "../Skin1.bmp"},
        {"parent as a folder entry", Tar_Of({Folder("a/../../")}), Refusal_Kind::Unsafe_Name, "a/../../"},
        {"backslash in a Unix zip", Raw_Zip({Raw("Pack\\Skin1.bmp")}), Refusal_Kind::Unsafe_Name, "Pack\\Skin1.bmp"},
        {"backslash parent in a DOS zip", Raw_Zip({Made_On_Dos(Raw("..\\..\\Skin1.bmp"))}),
         Refusal_Kind::Unsafe_Name, "../../Skin1.bmp"},
        {"UNC path in a DOS zip", Raw_Zip({Made_On_Dos(Raw("\\\\server\\share\\Skin1.bmp"))}),
         Refusal_Kind::Unsafe_Name, "//server/share/Skin1.bmp"},
        {"backslash in tar", Raw_Tar({{"Pack\\Skin1.bmp", "x", ""}}), Refusal_Kind::Unsafe_Name, "Pack\\Skin1.bmp"},
        {"NUL in a zip name", Raw_Zip({Raw(std::string("Skin1.bmp\0.txt", 14))}), Refusal_Kind::Unsafe_Name,
         std::string("Skin1.bmp\0.txt", 14)},
        {"control character",
         Raw_Zip({Raw("Skin\x01"
                      "1.bmp")}),
         Refusal_Kind::Unsafe_Name,
         "Skin\x01"
         "1.bmp"},
        {"line feed in tar", Tar_Of({File("Skin\n1.bmp", "x")}), Refusal_Kind::Unsafe_Name, "Skin\n1.bmp"},
        {"delete character",
         Tar_Of({File("Skin\x7f"
                      "1.bmp",
                      "x")}),
         Refusal_Kind::Unsafe_Name,
         "Skin\x7f"
         "1.bmp"},
        {"empty file name", Raw_Zip({Raw("")}), Refusal_Kind::Unsafe_Name, ""},
        {"a file named only by a dot", Raw_Zip({Raw("./.")}), Refusal_Kind::Unsafe_Name, "./."},
        {"tar name not UTF-8", Raw_Tar({{"Skin\xe9.bmp", "x", ""}}), Refusal_Kind::Unsafe_Name},
        {"pax name not UTF-8", Raw_Tar({{"Skin1.bmp", "x", "Skin\xe9.bmp"}}), Refusal_Kind::Unsafe_Name},
        {"flagged UTF-8 name that is not", Raw_Zip({[] {
             Raw_Entry entry = Raw("Skin\xff.bmp");
             // The flag promises UTF-8, in which the byte 0xFF never occurs. Without the flag the
             // same byte would be read by code page 437, where it is a valid character, and the
             // name would pass.
             entry.flags = 1 << 11;
             return entry;
         }()}),
         Refusal_Kind::Unsafe_Name, "Skin\xff.bmp"},
        {"symbolic link in tar", Tar_Of({Symbolic_Link("Skin1.bmp", "/etc/passwd")}), Refusal_Kind::Link,
         "Skin1.bmp"},
        {"symbolic link in zip", Raw_Zip({With_Mode(Raw("Skin1.bmp", "/etc/passwd"), 0120777)}), Refusal_Kind::Link,
         "Skin1.bmp"},
        {"hard link", Tar_Of({File("Skin1.bmp", "x"), Hard_Link("Skin2.bmp", "Skin1.bmp")}), Refusal_Kind::Link,
         "Skin2.bmp"},
        {"character device", Tar_Of({Special("Skin1.bmp", AE_IFCHR)}), Refusal_Kind::Special_File, "Skin1.bmp"},
        {"block device", Tar_Of({Special("Skin1.bmp", AE_IFBLK)}), Refusal_Kind::Special_File, "Skin1.bmp"},
        {"FIFO", Tar_Of({Special("Skin1.bmp", AE_IFIFO)}), Refusal_Kind::Special_File, "Skin1.bmp"},
        {"device in zip", Raw_Zip({With_Mode(Raw("Skin1.bmp"), 0020644)}), Refusal_Kind::Special_File, "Skin1.bmp"},
        {"socket in zip", Raw_Zip({With_Mode(Raw("Skin1.bmp"), 0140644)}), Refusal_Kind::Special_File, "Skin1.bmp"},
        {"encrypted entry", Raw_Zip({Raw("Skin1.bmp"), Encrypted(Raw("Skin2.bmp"))}), Refusal_Kind::Encrypted,
         "Skin2.bmp"},
        {"duplicate in tar", Tar_Of({File("Skin1.bmp", "a"), File("Skin1.bmp", "b")}), Refusal_Kind::Duplicate_Name,
         "Skin1.bmp"},
        {"duplicate in zip", Raw_Zip({Raw("Pack/Skin1.bmp"), Raw("Pack/Skin1.bmp")}), Refusal_Kind::Duplicate_Name,
         "Pack/Skin1.bmp"},
        {"duplicate under another spelling", Tar_Of({File("Pack/Skin1.bmp", "a"), File("./Pack//Skin1.bmp", "b")}),
         Refusal_Kind::Duplicate_Name, "./Pack//Skin1.bmp"},
        {"a file and a folder of one name", Tar_Of({File("Pack", "a"), Folder("Pack/")}),
         Refusal_Kind::Duplicate_Name, "Pack/"},
        {"two entries on one local header", Shared_Local_Header(), Refusal_Kind::Damaged},
        {"Zip64 locator outside the file", Locator_Outside_The_File(), Refusal_Kind::Damaged},
        {"directory not where its end says",
         [] {
             std::string zip = Raw_Zip({Raw("Skin1.bmp"), Raw("Skin2.bmp")});
             // Ten bytes before the end is the low byte of the directory's size. Two records of 55
             // bytes make 110, which becomes 160 without a carry. Counted back from the end record
             // at 190, the directory would begin at 30, while its offset field still says 80.
             zip[zip.size() - 10] += 50; // its size: the directory seems to begin inside its first record
             return zip;
         }(),
         Refusal_Kind::Damaged},
        {"text with a zip suffix", "These are not the skins you are looking for.\n", Refusal_Kind::Not_An_Archive},
        {"empty file", "", Refusal_Kind::Not_An_Archive},
        {"picture with a zip suffix", "BM" + std::string(60, '\0'), Refusal_Kind::Not_An_Archive},
        {"zip cut in its data", Cut(Make_Archive(Format::Zip, {File("Skin1.bmp", std::string(3000, 'q'))}), 40),
         Refusal_Kind::Damaged},
        {"zip without its directory's end",
         Cut(Make_Archive(Format::Zip, {File("Skin1.bmp", "x"), File("Skin2.bmp", "y")}), 100),
         Refusal_Kind::Damaged},
        {"tar cut in its data", Cut(Tar_Of({File("Skin1.bmp", std::string(3000, 'q'))}), 1024 + 700),
         Refusal_Kind::Damaged},
        {"tar.gz cut short", Cut(Make_Archive(Format::Tar_Gz, {File("Skin1.bmp", std::string(3000, 'q'))}), 60),
         Refusal_Kind::Damaged},
        {"gzip of no archive",
         std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\x4b\x4c\x4a\x06\x00\xc2\x41\x24"
                     "\x35\x03\x00\x00\x00",
                     23),
         Refusal_Kind::Damaged},
        {"stored bytes that fail their CRC", Flipped_Data(), Refusal_Kind::Damaged, "Skin1.bmp"},
        {"entry above the entry limit", Tar_Of({File("Skin1.bmp", std::string(1001, 'a'))}),
         Refusal_Kind::Entry_Too_Large, "Skin1.bmp", Small(1000, 10, 100000)},
        {"entries above the count, folders counted", Tar_Of({Folder("a/"), File("a/1", "x"), File("a/2", "y")}),
         Refusal_Kind::Too_Many_Entries, std::nullopt, Small(1000, 2, 100000)},
        {"zip entries above the count", Raw_Zip({Raw("1"), Raw("2"), Raw("3")}), Refusal_Kind::Too_Many_Entries,
         std::nullopt, Small(1000, 2, 100000)},
        {"bytes above the total", Tar_Of({File("1", std::string(600, 'a')), File("2", std::string(600, 'b'))}),
         Refusal_Kind::Too_Large, "2", Small(1000, 10, 1000)},
        {"ratio of an entry", Deflated_Zeros, Refusal_Kind::Ratio, "zeros.bmp", Small(64 << 20, 10, 1 << 30, 50)},
        {"ratio of overlapping entries", Overlapping_Entries(), Refusal_Kind::Ratio, std::nullopt,
         Small(64 << 20, 10000, 1 << 30, 20)},
    };
    return cases;
}

class Hostile_Archive : public testing::TestWithParam<Hostile_Case>
{
};

TEST_P(Hostile_Archive, IsRefusedForItsReasonAndNothingIsEnded)
{
    const Hostile_Case &c = GetParam();
    test_support::Scratch_Dir dir;
    // The tars are stored under this name too; the reader goes by the content, so the suffix
    // changes nothing.
    const std::string path = dir.Write("hostile.zip", c.bytes);
    Recording_Sink sink;
    const auto refusal = archives::Read_Archive(path, sink, c.limits);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->kind, c.kind) << archives::Refusal_Words(*refusal);
    if (c.entry) {
        EXPECT_EQ(refusal->entry, *c.entry);
    }
    // The files before the refused one ended; a file begun when the read
    // stopped did not.
    ASSERT_LE(sink.ended.size(), sink.begun.size());
    // std::equal reads as many names from begun as ended has, so the size check before it must
    // stop the test when it fails. It also keeps the subtraction below from wrapping round.
    EXPECT_TRUE(std::equal(sink.ended.begin(), sink.ended.end(), sink.begun.begin()));
    EXPECT_LE(sink.begun.size() - sink.ended.size(), 1u);
    // Run for every case, so each kind of refusal listed above is known to have words for the
    // user.
    EXPECT_FALSE(archives::Refusal_Words(*refusal).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, Hostile_Archive, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Hostile_Case> &info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so
                             // "tar.gz cut short" becomes "tar_gz_cut_short". The cast is needed
                             // because isalnum is undefined for negative values, which a plain
                             // char can have.
                             for (const char *c = info.param.label; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

} // namespace
