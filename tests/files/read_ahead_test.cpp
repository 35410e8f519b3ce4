#include <cerrno>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "files/read_ahead.h"
#include "files/regular_file.h"
#include "files/unique_fd.h"
#include "skins/skin_test_dir.h"

namespace {

using files::Stream_Buffer_Size;

constexpr std::size_t Piece = Stream_Buffer_Size;

std::string Random_Bytes(std::size_t size)
{
    std::mt19937 random(static_cast<unsigned>(size));
    std::string bytes(size, '\0');
    for (char &byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

std::string Read_All(files::Byte_Source &source)
{
    std::string read;
    for (std::string_view piece = source.Next(); !piece.empty(); piece = source.Next())
        read.append(piece);
    return read;
}

// Sizes around the pieces the reader and the writer hand over, and one that
// keeps every piece in use at once several times over.
class Threaded_Streams : public testing::TestWithParam<std::size_t> {};

TEST_P(Threaded_Streams, ReadAheadGivesTheFileExactlyThenStaysAtTheEnd)
{
    Skin_Test_Dir dir;
    const std::string bytes = Random_Bytes(GetParam());
    Write_File(dir.Path("Big.msk"), bytes);
    const files::Opened_File file = files::Open_Regular_File(dir.Path("Big.msk"));
    ASSERT_TRUE(file.Opened());

    files::Read_Ahead_Source source(file.fd.Get());

    EXPECT_EQ(Read_All(source), bytes);
    EXPECT_EQ(source.Error(), 0);
    EXPECT_TRUE(source.Next().empty());
}

TEST_P(Threaded_Streams, WriteBehindWritesEveryByteInOrderByTheFlush)
{
    Skin_Test_Dir dir;
    const std::string bytes = Random_Bytes(GetParam());
    const files::Unique_Fd fd(::open(dir.Path("New.msk").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_TRUE(fd.Valid());

    files::Write_Behind_Sink sink(fd.Get());
    // Writes of every size: single bytes, pieces that straddle buffers.
    const std::size_t steps[] = {1, 7, Piece - 3, Piece, 2 * Piece + 5};
    for (std::size_t at = 0, step = 0; at < bytes.size(); ++step) {
        const std::size_t size = std::min(steps[step % 5], bytes.size() - at);
        ASSERT_TRUE(sink.Write(bytes.data() + at, size));
        at += size;
    }
    ASSERT_TRUE(sink.Flush());

    EXPECT_EQ(Read_File(dir.Path("New.msk")), bytes);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Threaded_Streams,
                         testing::Values(0, 1, Piece - 1, Piece, Piece + 1, 7 * Piece + 13));

TEST(Read_Ahead_Source, AFailedReadIsGivenAfterThePiecesBeforeIt)
{
    Skin_Test_Dir dir;
    // Reading a directory's descriptor fails with EISDIR at once.
    const files::Unique_Fd directory(::open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(directory.Valid());

    files::Read_Ahead_Source source(directory.Get());

    EXPECT_TRUE(source.Next().empty());
    EXPECT_EQ(source.Error(), EISDIR);
    EXPECT_TRUE(source.Next().empty());
}

TEST(Read_Ahead_Source, LeftHalfReadItStopsWithoutWaitingForTheRest)
{
    Skin_Test_Dir dir;
    Write_File(dir.Path("Big.msk"), Random_Bytes(20 * Piece));
    const files::Opened_File file = files::Open_Regular_File(dir.Path("Big.msk"));
    ASSERT_TRUE(file.Opened());
    {
        files::Read_Ahead_Source source(file.fd.Get());
        ASSERT_EQ(source.Next().size(), Piece);
    }
    // Nothing of the reader is left reading from the descriptor.
    EXPECT_LT(::lseek(file.fd.Get(), 0, SEEK_CUR), static_cast<off_t>(20 * Piece));
}

TEST(Write_Behind_Sink, AFailedWriteEndsTheWritesThatFollowAndTheFlush)
{
    const files::Unique_Fd full(::open("/dev/full", O_WRONLY | O_CLOEXEC));
    if (!full.Valid())
        GTEST_SKIP() << "no /dev/full";
    const std::string bytes = Random_Bytes(4 * Piece);

    files::Write_Behind_Sink sink(full.Get());
    bool refused = false;
    for (int i = 0; i < 4 && !refused; ++i)
        refused = !sink.Write(bytes.data(), bytes.size());

    EXPECT_FALSE(sink.Flush());
    EXPECT_EQ(sink.Error(), ENOSPC);
    EXPECT_TRUE(refused) << "writes went on being taken after the disk was full";
}

} // namespace
