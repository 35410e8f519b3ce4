// What is watched to learn of every change of a directory's entries: the
// directory while it is one, and the nearest directory above that exists,
// there only the name on the way down.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "files/watched_places.h"
#include "support/scratch_dir.h"
#include "support/test_files.h"

namespace {

namespace fs = std::filesystem;
using files::Places_To_Watch;
using test_support::Scratch_Dir;

constexpr char Separator = static_cast<char>(fs::path::preferred_separator);

TEST(Places_To_Watch, TheDirectoryAndItsNameInTheDirectoryAbove)
{
    const Scratch_Dir root;
    const std::string skins = root.Path("Skins");
    fs::create_directory(skins);

    for (const std::string &spelling : {skins, skins + Separator, skins + Separator + Separator}) {
        SCOPED_TRACE(spelling);
        const files::Watched_Places places = Places_To_Watch(spelling);
        EXPECT_TRUE(places.directory);
        EXPECT_EQ(places.above, root.Path());
        EXPECT_EQ(places.entry, "Skins");
    }
}

// Where the directory is missing, the first missing name on the way down
// is the one that tells of its making.
TEST(Places_To_Watch, AMissingDirectoryIsAwaitedFromTheNearestOneAboveThatExists)
{
    const Scratch_Dir root;
    const files::Watched_Places deep = Places_To_Watch(root.Path("gone") + Separator + "Skins");
    EXPECT_FALSE(deep.directory);
    EXPECT_EQ(deep.above, root.Path());
    EXPECT_EQ(deep.entry, "gone");

    ASSERT_TRUE(test_support::Write_File(root.Path("file"), "x"));
    const files::Watched_Places file = Places_To_Watch(root.Path("file"));
    EXPECT_FALSE(file.directory);
    EXPECT_EQ(file.above, root.Path());
    EXPECT_EQ(file.entry, "file");
}

TEST(Places_To_Watch, ARootHasNothingAboveAndTheEmptyPathNothingAtAll)
{
    const std::string root = fs::current_path().root_path().string();
    const files::Watched_Places places = Places_To_Watch(root);
    EXPECT_TRUE(places.directory);
    EXPECT_EQ(places.above, "");
    EXPECT_EQ(places.entry, "");

    const files::Watched_Places none = Places_To_Watch("");
    EXPECT_FALSE(none.directory);
    EXPECT_EQ(none.above, "");
}

} // namespace
