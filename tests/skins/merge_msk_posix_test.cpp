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

TEST(Merge_Msk, SourcesThatAreNotFilesCountAsMissing)
{
    Scratch_Dir dir;
    std::filesystem::create_directory(dir.Path("Folder.msk"));
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a merge
    // that opened it that way would hang the test.
    ASSERT_EQ(::mkfifo(dir.Path("Pipe.msk").c_str(), 0600), 0);
    const std::string made = dir.Path("New.msk");
    // With both sources counted as missing there is nothing to merge, so text already under the
    // new name must survive.
    Write_File(made, "old\r\n");

    Merge_Msk(dir.Path("Folder.msk"), dir.Path("Pipe.msk"), made);

    EXPECT_EQ(Read_File(made), "old\r\n");
}

TEST(Merge_Msk, NewNameThatIsNotAFileIsLeftAlone)
{
    Scratch_Dir dir;
    const std::string top = dir.Path("Top.msk"), bottom = dir.Path("Bottom.msk");
    Write_File(top, "T1\r\n");
    Write_File(bottom, "B1\r\n");
    std::filesystem::create_directory(dir.Path("Folder.msk"));
    ASSERT_EQ(::mkfifo(dir.Path("Pipe.msk").c_str(), 0600), 0);
    // The link's target lies in a directory that does not exist, so a merge that followed the link
    // and made parents would show up as "Outside".
    std::filesystem::create_symlink(dir.Path("Outside/Target.msk"), dir.Path("Broken.msk"));

    // Both sources are good here, so only the kind of thing under the new name can stop the merge.
    // The FIFO has no reader, so a plain open for writing would block.
    for (const char *name : {"Folder.msk", "Pipe.msk", "Broken.msk"})
        Merge_Msk(top, bottom, dir.Path(name));

    EXPECT_TRUE(std::filesystem::is_empty(dir.Path("Folder.msk")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("Outside")));
    EXPECT_EQ(Read_File(top), "T1\r\n");
    EXPECT_EQ(Read_File(bottom), "B1\r\n");
}

TEST(Copy_Tagged_Lines, ReadAndWriteErrorsEndThePassWithTheirErrno)
{
    Scratch_Dir dir;
    std::string written;
    files::String_Sink memory(written);

    // Reading a directory fails with EISDIR on the first read.
    const files::Unique_Fd folder(::open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY));
    // The call itself returns just false; the errno stays with the side that failed, so this half
    // asks the source and the next half asks the sink.
    files::Fd_Source unreadable(folder.Get());
    EXPECT_FALSE(skins::Copy_Tagged_Lines(unreadable, memory, 'T'));
    EXPECT_EQ(unreadable.Error(), EISDIR);

    // On Linux this device opens normally, but writing to it fails with ENOSPC, as a full disk
    // would.
    const files::Unique_Fd full(::open("/dev/full", O_WRONLY));
    files::Memory_Source top("T1\r\nT2\r\n", 3);
    files::Fd_Sink full_disk(full.Get());
    EXPECT_FALSE(skins::Copy_Tagged_Lines(top, full_disk, 'T'));
    EXPECT_EQ(full_disk.Error(), ENOSPC);
}

} // namespace
