// The .msk merge where POSIX alone can try it: FIFOs, symbolic links, and
// descriptors of a directory and of /dev/full.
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
#include <fcntl.h>
#include <sys/stat.h>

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

// With neither source present the old file must keep its content, rather than be replaced by an
// empty one.
TEST(Merge_Msk, SourcesThatAreNotFilesCountAsMissing)
{
    Scratch_Dir dir;
    std::filesystem::create_directory(dir.Path("Folder.msk"));
    // Nothing ever writes to this FIFO, so an ordinary blocking open for reading would wait
    // forever and hang the test.
    ASSERT_EQ(::mkfifo(dir.Path("Pipe.msk").c_str(), 0600), 0);
    const std::string made = dir.Path("New.msk");
    Write_File(made, "old\r\n");

    Merge_Msk(dir.Path("Folder.msk"), dir.Path("Pipe.msk"), made);

    EXPECT_EQ(Read_File(made), "old\r\n");
}

// Anything under the new name but a directory is replaced by the new file,
// a link itself, never what it names; a directory is left alone.
TEST(Merge_Msk, NewNameThatIsNotARegularFileIsReplacedUnlessADirectory)
{
    Scratch_Dir dir;
    const std::string top = dir.Path("Top.msk"), bottom = dir.Path("Bottom.msk");
    Write_File(top, "T1\r\n");
    Write_File(bottom, "B1\r\n");
    std::filesystem::create_directory(dir.Path("Folder.msk"));
    ASSERT_EQ(::mkfifo(dir.Path("Pipe.msk").c_str(), 0600), 0);
    // The link's target lies in a directory that does not exist, so a merge that wrote through the
    // link could not produce the expected file.
    std::filesystem::create_symlink(dir.Path("Outside/Target.msk"), dir.Path("Broken.msk"));

    // A value is the report of a failure; the merges below that succeed give none.
    EXPECT_TRUE(Merge_Msk(top, bottom, dir.Path("Folder.msk")).has_value());
    for (const char *name : {"Pipe.msk", "Broken.msk"}) {
        EXPECT_FALSE(Merge_Msk(top, bottom, dir.Path(name)).has_value()) << name;
        // symlink_status looks at the name itself. Plain status would follow a link and accept one
        // that still stood there, pointing to a regular file.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.Path(name)))) << name;
        EXPECT_EQ(Read_File(dir.Path(name)), "T1\r\nB1\r\n") << name;
    }

    EXPECT_TRUE(std::filesystem::is_empty(dir.Path("Folder.msk")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("Outside")));
    EXPECT_EQ(Read_File(top), "T1\r\n");
    EXPECT_EQ(Read_File(bottom), "B1\r\n");
}

// With no top .msk the bottom lines follow the old content of a regular
// file of the directory alone: whatever else stands under the new name is
// never read, nor followed, and is replaced. The .msk is then written in
// part, and said so.
struct Planted_Case {
    // One kind of thing to put under the new name before the merge. The label is only printed, so
    // it may hold spaces. The plant functions are plain pointers, so the lambdas given for them
    // cannot capture and get both paths as arguments.
    const char *label;
    void (*plant)(const std::string &made, const std::string &outside);
};

void PrintTo(const Planted_Case &c, std::ostream *out)
{
    *out << c.label;
}

class Planted_At_The_New_Msk : public testing::TestWithParam<Planted_Case>
{
};

TEST_P(Planted_At_The_New_Msk, IsNeverReadAndIsReplaced)
{
    // The second scratch directory keeps the outside file out of the directory in which the merge
    // works.
    Scratch_Dir dir, elsewhere;
    const std::string top = dir.Path("Top.msk"), bottom = dir.Path("Bottom.msk"), made = dir.Path("Leak.msk");
    const std::string outside = elsewhere.Path("secret.txt");
    // Top.msk is never made. Of these two lines only B1 may reach the new file: T1 carries the tag
    // of the top part and is dropped from a bottom source.
    Write_File(bottom, "B1\r\nT1\r\n");
    Write_File(outside, "SECRET\r\n");
    // The line starts with T, so a filter for top lines would not hide it if the file were read
    // through the link.
    Write_File(dir.Path("Inside.msk"), "Tinside\r\n");
    GetParam().plant(made, outside);

    const std::optional<skins::Unwritten_File> said = Merge_Msk(top, bottom, made);

    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(made)));
    EXPECT_EQ(Read_File(made), "B1\r\n");
    EXPECT_EQ(Read_File(outside), "SECRET\r\n");
    EXPECT_EQ(Read_File(dir.Path("Inside.msk")), "Tinside\r\n");
    ASSERT_TRUE(said);
    EXPECT_EQ(said->path, made);
    // The report names two files: path is the .msk that was written without its top part, and
    // failed_path is the source that caused it, with that source's errno.
    EXPECT_EQ(said->failed_path, top);
    EXPECT_EQ(said->error, ENOENT);
    EXPECT_TRUE(said->in_place);
    EXPECT_TRUE(said->in_part);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Planted_At_The_New_Msk,
                         testing::Values(Planted_Case{"link to a file elsewhere",
                                                      [](const std::string &made, const std::string &outside) {
                                                          std::filesystem::create_symlink(outside, made);
                                                      }},
                                         Planted_Case{"link to a file of the directory",
                                                      [](const std::string &made, const std::string &) {
                                                          // A relative target is resolved from the directory
                                                          // of the link, so this names the Inside.msk next to
                                                          // it.
                                                          std::filesystem::create_symlink("Inside.msk", made);
                                                      }},
                                         Planted_Case{"link to a device",
                                                      [](const std::string &made, const std::string &) {
                                                          // Reading /dev/zero never reaches an end, so a merge
                                                          // that followed this link to copy the old content
                                                          // would not finish.
                                                          std::filesystem::create_symlink("/dev/zero", made);
                                                      }},
                                         Planted_Case{"link to nothing",
                                                      [](const std::string &made, const std::string &outside) {
                                                          std::filesystem::create_symlink(outside + ".gone", made);
                                                      }},
                                         Planted_Case{"FIFO", [](const std::string &made, const std::string &) {
                                                          // ASSERT_EQ needs a function that returns void,
                                                          // which this lambda does. On failure it leaves the
                                                          // lambda alone, and the test body goes on with the
                                                          // failure recorded.
                                                          ASSERT_EQ(::mkfifo(made.c_str(), 0600), 0);
                                                      }}));

// The false result does not say which side failed. The errno is kept by the stream that met it, so
// the first half asks the source and the second half asks the sink.
TEST(Copy_Tagged_Lines, ReadAndWriteErrorsEndThePassWithTheirErrno)
{
    Scratch_Dir dir;
    std::string written;
    files::String_Sink memory(written);

    // Reading a directory fails with EISDIR on the first read.
    const files::Unique_Fd folder(::open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY));
    files::Fd_Source unreadable(folder.Get());
    EXPECT_FALSE(skins::Copy_Tagged_Lines(unreadable, memory, 'T'));
    EXPECT_EQ(unreadable.Error(), EISDIR);

    // On Linux each write to /dev/full fails with ENOSPC, which gives a full disk without filling
    // one.
    const files::Unique_Fd full(::open("/dev/full", O_WRONLY));
    files::Memory_Source top("T1\r\nT2\r\n", 3);
    files::Fd_Sink full_disk(full.Get());
    EXPECT_FALSE(skins::Copy_Tagged_Lines(top, full_disk, 'T'));
    EXPECT_EQ(full_disk.Error(), ENOSPC);
}

} // namespace
