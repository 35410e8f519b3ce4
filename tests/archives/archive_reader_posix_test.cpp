// What the archive's own name may be on POSIX: a regular file, reached
// through linked folders or not, but never a link itself, a FIFO (which
// would block the reader) or a folder.
#include <cerrno>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "archives/archive_reader.h"
#include "support/scratch_dir.h"

#include "archive_fixture.h"

using namespace archive_suites;
using archives::Refusal_Kind;

namespace {

TEST(Archive_Path, OnlyARegularFileUnderItsOwnNameIsRead)
{
    test_support::Scratch_Dir dir;
    const std::string real = dir.Write("pack.zip", Make_Archive(Format::Zip, {File("Skin1.bmp", "x")}));
    ASSERT_EQ(::mkdir(dir.Path("folder.zip").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo(dir.Path("fifo.zip").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("pack.zip", dir.Path("link.zip").c_str()), 0);
    ASSERT_EQ(::symlink(dir.Path().c_str(), dir.Path("linked folder").c_str()), 0);

    const struct {
        std::string name;
        int error; // 0: read
    } cases[] = {
        {"linked folder/pack.zip", 0}, {"link.zip", ELOOP},     {"fifo.zip", EINVAL},
        {"folder.zip", EISDIR},        {"missing.zip", ENOENT},
    };
    for (const auto &c : cases) {
        Recording_Sink sink;
        const auto refusal = archives::Read_Archive(dir.Path(c.name), sink);
        if (c.error == 0) {
            EXPECT_EQ(refusal, std::nullopt) << c.name;
            continue;
        }
        ASSERT_TRUE(refusal.has_value()) << c.name;
        EXPECT_EQ(refusal->kind, Refusal_Kind::Read_Failed) << c.name;
        EXPECT_EQ(refusal->error, c.error) << c.name;
    }
}

} // namespace
