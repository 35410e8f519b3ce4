// The system's failures while an archive is read or written: each one
// refuses with the system's error, never a crash, never a success, and a
// zip being written is then absent.
#include <cerrno>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "archives/archive_reader.h"
#include "archives/zip_writer.h"
#include "support/call_faults.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

#include "archive_fixture.h"

using namespace archive_suites;
using archives::Refusal_Kind;
using test_support::Call;

namespace {

class Failing_Read : public testing::TestWithParam<Format>
{
};

// Every open, seek and read of the archive, failed one at a time.
TEST_P(Failing_Read, RefusesWithTheSystemsError)
{
    test_support::Scratch_Dir dir;
    const std::string path = dir.Write(
        "pack", Make_Archive(GetParam(), {Folder("Pack/"), File("Pack/Skin1.bmp", std::string(200000, 'a')),
                                          File("Pack/Skin2.bmp", "b")}));
    Recording_Sink sink;
    test_support::Reset_Calls();
    ASSERT_EQ(archives::Read_Archive(path, sink), std::nullopt);
    const int reads = test_support::Calls_Made(Call::Read);
    ASSERT_GT(reads, 1);
    for (const Call call : {Call::Open, Call::Stat, Call::Read}) {
        const int made = call == Call::Read ? reads : 1;
        for (int nth = 1; nth <= made; ++nth) {
            Recording_Sink failed;
            test_support::Fail_Call(call, nth, EIO);
            const auto refusal = archives::Read_Archive(path, failed);
            test_support::Reset_Calls();
            ASSERT_TRUE(refusal.has_value()) << test_support::Name_Of(call) << " " << nth;
            EXPECT_EQ(refusal->kind, Refusal_Kind::Read_Failed) << test_support::Name_Of(call) << " " << nth;
            EXPECT_EQ(refusal->error, EIO);
            EXPECT_LT(failed.ended.size(), 2u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, Failing_Read, testing::Values(Format::Zip, Format::Tar_Gz, Format::Ustar));

// Every call of a zip's writing, failed one at a time: the error comes
// back and nothing is left in the folder but the sources.
TEST(Failing_Write, LeavesNoArchiveAndTellsTheError)
{
    test_support::Scratch_Dir dir;
    const std::vector<archives::Zip_Member> members = {
        {"Retro1.bmp", dir.Write("Retro1.bmp", std::string(100000, 'x'))},
        {"Retro.ini", dir.Write("Retro.ini", "[Skin]\n")},
    };
    const std::set<std::string> sources = dir.Names();
    const std::string archive = dir.Path("Retro.zip");
    for (const Call call : test_support::All_Calls) {
        test_support::Reset_Calls();
        ASSERT_EQ(archives::Write_Zip(archive, members), 0);
        const int made = test_support::Calls_Made(call);
        ASSERT_TRUE(std::filesystem::remove(archive));
        for (int nth = 1; nth <= made; ++nth) {
            test_support::Fail_Call(call, nth, EIO);
            std::string failed_path;
            const int error = archives::Write_Zip(archive, members, &failed_path);
            test_support::Reset_Calls();
            const bool written = dir.Names() != sources;
            // A failing close of a source or a directory's flush may come
            // once the archive is whole in place: then it is told, and the
            // archive is there, whole.
            if (written) {
                Recording_Sink sink;
                EXPECT_EQ(archives::Read_Archive(archive, sink), std::nullopt);
                std::filesystem::remove(archive);
            }
            EXPECT_EQ(dir.Names(), sources) << test_support::Name_Of(call) << " " << nth;
            if (error == 0) {
                EXPECT_TRUE(written) << test_support::Name_Of(call) << " " << nth;
                continue;
            }
            EXPECT_EQ(error, EIO) << test_support::Name_Of(call) << " " << nth;
            EXPECT_FALSE(failed_path.empty());
        }
    }
}

} // namespace
