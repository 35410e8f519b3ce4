// Joining a directory and a name, and taking the directory of a path back.
#include <string>

#include <gtest/gtest.h>

#include "files/path_parts.h"

namespace {

using files::Directory_Of;
using files::Join_Path;

struct Directory_Case {
    std::string path;
    std::string directory;
};

void PrintTo(const Directory_Case &c, std::ostream *out)
{
    *out << '"' << c.path << '"';
}

class Directory_Of_Path : public testing::TestWithParam<Directory_Case>
{
};

TEST_P(Directory_Of_Path, IsAllBeforeTheLastSeparator)
{
    EXPECT_EQ(Directory_Of(GetParam().path), GetParam().directory);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Directory_Of_Path,
    testing::Values(Directory_Case{"skins/Classic1.bmp", "skins"}, Directory_Case{"/a/b/c.ini", "/a/b"},
                    Directory_Case{"/quarvel.ini", "/"}, Directory_Case{"/", "/"}, Directory_Case{"skins/", "skins"},
                    Directory_Case{"a//b", "a/"}, Directory_Case{"Classic1.bmp", "."}, Directory_Case{"", "."},
                    Directory_Case{"./x", "."}, Directory_Case{" sp ace /x y", " sp ace "}));

// What a temporary name or a skin file is made beside: joining a name to the
// directory of a path names a file in that same directory.
TEST(Join_Path, NamesAFileThatDirectoryOfGivesBack)
{
    for (const std::string directory : {"/", "skins", "/home/me/My Skins", ".", "", " spaced "}) {
        const std::string path = Join_Path(directory, "Classic1.bmp");
        EXPECT_EQ(Directory_Of(path), directory.empty() ? std::string(1, files::Separator) : directory)
            << '"' << directory << '"';
        EXPECT_EQ(path.substr(path.size() - 13), std::string(1, files::Separator) + "Classic1.bmp");
    }
}

TEST(Join_Path, KeepsBothPartsAsGiven)
{
    const std::string separator(1, files::Separator);
    EXPECT_EQ(Join_Path("skins/", "x"), "skins/" + separator + "x");
    EXPECT_EQ(Join_Path("", ""), separator);
    // The paths the program keeps are joined with "/" on every system.
    EXPECT_EQ(Join_Path("C:/Users/me", "quarvel.ini", files::Program_Separator), "C:/Users/me/quarvel.ini");
}

} // namespace
