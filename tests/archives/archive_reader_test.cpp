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

class Every_Format : public testing::TestWithParam<Format> {};

TEST_P(Every_Format, ReadsEveryFileInOrderWithItsBytes)
{
    test_support::Scratch_Dir dir;
    const std::string path = dir.Write("pack.archive", Make_Archive(GetParam(), Pack));
    Recording_Sink sink;
    EXPECT_EQ(Read_Archive(path, sink), std::nullopt);
    const std::vector<std::string> files = {"Pack/Retro1.bmp", "Pack/Retro2.bmp", "Pack/Night2.bmp", "Pack/readme.txt"};
    EXPECT_EQ(sink.begun, files);
    EXPECT_EQ(sink.ended, files);
    EXPECT_EQ(sink.files["Pack/Retro2.bmp"], std::string(5000, 'b'));
    EXPECT_EQ(sink.files["Pack/readme.txt"], "hello");
}

INSTANTIATE_TEST_SUITE_P(Formats, Every_Format,
                         testing::Values(Format::Zip, Format::Zip_Stored, Format::Ustar, Format::Pax, Format::Gnu_Tar,
                                         Format::Tar_Gz));

} // namespace
