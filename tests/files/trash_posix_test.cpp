// The freedesktop trash as Move_To_Trash fills it: the home trash under a
// test XDG_DATA_HOME, the trash at the top of another file system, and a
// file system that has none.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "files/trash.h"
#include "support/scratch_dir.h"
#include "support/scratch_mount_posix.h"
#include "support/test_files.h"
#include "support/trash_home.h"

using test_support::Read_File;
using test_support::Scratch_Dir;
using test_support::Scratch_Mount;

namespace {

namespace fs = std::filesystem;

// Gives each test a "skins" directory to trash from and a home trash below "data", both in one
// scratch directory and so normally on one file system. Top_Trash builds on it by mounting another
// file system over "skins".
class Trash_Posix : public ::testing::Test
{
protected:
    void SetUp() override { fs::create_directory(dir.Path("skins")); }

    std::string Skin_File(const std::string &name, const std::string &bytes = "bytes") const
    {
        return dir.Write("skins/" + name, bytes);
    }
    // Takes a path below the trash directory: "files/" holds what was trashed, "info/" the record
    // of each.
    std::string Home_Trash(const std::string &below) const { return dir.Path("data/Trash/" + below); }

    // The record's lines, its date checked for form and left out.
    static std::optional<std::string> Record_Without_Date(const std::string &record)
    {
        // A record that cannot be read gives nullopt, and one with a malformed date gives a text
        // that says so. Neither equals an expected record, so a plain comparison fails in both
        // cases and the second shows the record itself.
        const std::optional<std::string> text = Read_File(record);
        if (!text)
            return std::nullopt;
        static const std::regex date("DeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n$");
        std::smatch found;
        if (!std::regex_search(*text, found, date))
            return "no DeletionDate in: " + *text;
        // Cuts at the start of the date line, so the line break before it stays and expected texts
        // end in a newline.
        return text->substr(0, static_cast<std::size_t>(found.position(0)));
    }

    // Must stay above trash_home, whose initialiser calls dir.Path: members are built in the order
    // they are declared and destroyed in reverse.
    Scratch_Dir dir;
    test_support::Trash_Home trash_home{dir.Path("data")};
};

TEST_F(Trash_Posix, MovesEachFileIntoTheHomeTrashWithItsRecord)
{
    // A name that is no UTF-8, and bytes a record's path must escape.
    const std::string odd = Skin_File("Ocean\xff 100%2.bmp", "bottom");
    const std::string ini = Skin_File("Ocean.ini", "ini");

    const files::Trash_Outcome outcome = files::Move_To_Trash({odd, ini});
    ASSERT_TRUE(outcome.Done()) << outcome.error;
    EXPECT_TRUE(outcome.undoable);
    EXPECT_FALSE(fs::exists(odd));
    EXPECT_FALSE(fs::exists(ini));
    EXPECT_EQ(Read_File(Home_Trash("files/Ocean\xff 100%2.bmp")), "bottom");
    EXPECT_EQ(Read_File(Home_Trash("files/Ocean.ini")), "ini");
    // The record holds the path with links resolved, so the expected text starts from the
    // canonical directory. The scratch directory itself may lie behind a link.
    const std::string real_skins = fs::canonical(dir.Path("skins")).string();
    // The record's own file name keeps the raw bytes and only the Path inside is escaped: byte ff
    // becomes %FF, the space %20 and the percent sign %25, so "100%2" reads "100%252".
    EXPECT_EQ(Record_Without_Date(Home_Trash("info/Ocean\xff 100%2.bmp.trashinfo")),
              "[Trash Info]\nPath=" + real_skins + "/Ocean%FF%20100%252.bmp\n");
    EXPECT_EQ(Record_Without_Date(Home_Trash("info/Ocean.ini.trashinfo")),
              "[Trash Info]\nPath=" + real_skins + "/Ocean.ini\n");
    ASSERT_EQ(outcome.trashed.size(), 2u);
    EXPECT_EQ(outcome.trashed[0].original_path, odd);
    EXPECT_EQ(outcome.trashed[0].trashed_path, Home_Trash("files/Ocean\xff 100%2.bmp"));
    EXPECT_EQ(outcome.trashed[0].record_path, Home_Trash("info/Ocean\xff 100%2.bmp.trashinfo"));
}

TEST_F(Trash_Posix, ANameTakenInTheTrashGivesWayToANumberedOne)
{
    // A record of an earlier Ocean1.bmp, and a file with no record under the
    // next name: neither is touched.
    fs::create_directories(Home_Trash("info"));
    fs::create_directories(Home_Trash("files"));
    test_support::Write_File(Home_Trash("info/Ocean1.bmp.trashinfo"), "earlier");
    test_support::Write_File(Home_Trash("files/Ocean1.2.bmp"), "stray");

    // Ocean1.bmp is barred by its record and Ocean1.2.bmp by the stray file, so the number goes on
    // to 3. A name counts as free only when both the file and the record are missing.
    const files::Trash_Outcome outcome = files::Move_To_Trash({Skin_File("Ocean1.bmp", "new")});
    ASSERT_TRUE(outcome.Done()) << outcome.error;
    EXPECT_EQ(Read_File(Home_Trash("files/Ocean1.3.bmp")), "new");
    EXPECT_TRUE(fs::exists(Home_Trash("info/Ocean1.3.bmp.trashinfo")));
    EXPECT_EQ(Read_File(Home_Trash("info/Ocean1.bmp.trashinfo")), "earlier");
    EXPECT_EQ(Read_File(Home_Trash("files/Ocean1.2.bmp")), "stray");
    // Trying the second name must leave no record behind, or the stray file would seem to have
    // been trashed from here.
    EXPECT_FALSE(fs::exists(Home_Trash("info/Ocean1.2.bmp.trashinfo")));
}

TEST_F(Trash_Posix, ALinkGoesToTheTrashAsTheLinkItself)
{
    const std::string outside = dir.Write("elsewhere.bmp", "not the skin's");
    fs::create_symlink(outside, dir.Path("skins/Ocean1.bmp"));

    const files::Trash_Outcome outcome = files::Move_To_Trash({dir.Path("skins/Ocean1.bmp")});
    ASSERT_TRUE(outcome.Done()) << outcome.error;
    // is_symlink looks at the entry itself. A plain exists would follow the link and could not
    // tell it from a copied file.
    EXPECT_TRUE(fs::is_symlink(Home_Trash("files/Ocean1.bmp")));
    EXPECT_EQ(Read_File(outside), "not the skin's");
}

TEST_F(Trash_Posix, RestorePutsTheFilesBackAndRemovesTheirRecords)
{
    const std::string top = Skin_File("Ocean1.bmp", "top");
    const std::string msk = Skin_File("Ocean.msk", "msk");
    const files::Trash_Outcome trashed = files::Move_To_Trash({top, msk});
    ASSERT_TRUE(trashed.Done());

    ASSERT_TRUE(files::Restore_From_Trash(trashed.trashed).Done());
    EXPECT_EQ(Read_File(top), "top");
    EXPECT_EQ(Read_File(msk), "msk");
    EXPECT_TRUE(fs::is_empty(Home_Trash("files")));
    EXPECT_TRUE(fs::is_empty(Home_Trash("info")));
}

TEST_F(Trash_Posix, RestoreRefusesANameTakenMeanwhileAndLeavesAllInTheTrash)
{
    const std::string top = Skin_File("Ocean1.bmp", "top");
    const std::string msk = Skin_File("Ocean.msk", "msk");
    const files::Trash_Outcome trashed = files::Move_To_Trash({top, msk});
    ASSERT_TRUE(trashed.Done());
    // Writes a new file under the old name of the second entry, so the restore meets the clash
    // after a first file that could go back.
    Skin_File("Ocean.msk", "another program's");

    const files::Group_Outcome restored = files::Restore_From_Trash(trashed.trashed);
    EXPECT_EQ(restored.error, EEXIST);
    EXPECT_EQ(restored.failed_path, msk);
    EXPECT_TRUE(restored.not_undone.empty());
    // The first file could have been restored, yet it must not stay restored: the group fails as
    // one.
    EXPECT_FALSE(fs::exists(top));
    EXPECT_EQ(Read_File(msk), "another program's");
    // The records must survive along with the files, so that a later restore is still possible.
    for (const files::Trashed_File &file : trashed.trashed) {
        EXPECT_TRUE(fs::exists(file.trashed_path)) << file.trashed_path;
        EXPECT_TRUE(fs::exists(file.record_path)) << file.record_path;
    }
}

// A file on another file system than the home trash goes to the trash at
// the top of its own: $topdir/.Trash/$uid where the administrator made
// .Trash for everyone (a directory with the sticky bit), else
// $topdir/.Trash-$uid.
struct Top_Trash_Case {
    const char *label;
    const char *prepare; // what stands under $topdir/.Trash: "", "sticky", "plain" or "link"
    const char *trash;   // the trash used, below $topdir
};

class Top_Trash : public Trash_Posix, public ::testing::WithParamInterface<Top_Trash_Case>
{
protected:
    // The base must run first, as it makes the "skins" directory that serves as the mount point.
    // GTEST_SKIP and a failed ASSERT here both keep the test body from running.
    void SetUp() override
    {
        Trash_Posix::SetUp();
        if (const std::string reason = Scratch_Mount::Unavailable_Reason(); !reason.empty())
            GTEST_SKIP() << reason;
        mount.emplace(dir.Path("skins"), 1 << 20);
        ASSERT_TRUE(mount->Mounted());
    }
    // Optional because the mount can be made only once the base has created its directory. As a
    // member of the derived class it is destroyed before the base's dir.
    std::optional<Scratch_Mount> mount;
};

TEST_P(Top_Trash, UsesTheTrashAtTheTopOfTheFileSystem)
{
    const std::string uid = std::to_string(::getuid());
    const std::string top = dir.Path("skins");
    const std::string kind = GetParam().prepare;
    // The mode is set by chmod after the directory is made, since the umask would trim a mode
    // given at creation.
    if (kind == "sticky" || kind == "plain") {
        fs::create_directory(top + "/.Trash");
        ::chmod((top + "/.Trash").c_str(), kind == "sticky" ? 01777 : 0777);
    } else if (kind == "link") {
        fs::create_directory(top + "/shared");
        ::chmod((top + "/shared").c_str(), 01777);
        // The target is relative and resolves beside the link, to a directory that does have the
        // sticky bit. The link alone is then the reason to turn this .Trash down.
        fs::create_directory_symlink("shared", top + "/.Trash");
    }
    fs::create_directory(top + "/Deep");
    const std::string file = dir.Write("skins/Deep/Ocean 2.bmp", "bottom");

    const files::Trash_Outcome outcome = files::Move_To_Trash({file});
    ASSERT_TRUE(outcome.Done()) << outcome.error;
    std::string trash = top + "/" + GetParam().trash;
    const std::size_t uid_mark = trash.find("UID");
    // The table cannot know the user, so "UID" stands in it as a mark: for user 1000 ".Trash-UID"
    // becomes ".Trash-1000" and ".Trash/UID" becomes ".Trash/1000". Every row must hold the mark,
    // or replace throws.
    trash.replace(uid_mark, 3, uid);
    EXPECT_EQ(Read_File(trash + "/files/Ocean 2.bmp"), "bottom");
    // In a trash at the top of a file system the path is relative to that top, hence "Deep/" with
    // no leading slash. The slash between names is not escaped.
    EXPECT_EQ(Record_Without_Date(trash + "/info/Ocean 2.bmp.trashinfo"), "[Trash Info]\nPath=Deep/Ocean%202.bmp\n");
    EXPECT_FALSE(fs::exists(Home_Trash("files")));
    // rfind from position 0 tests for a prefix. The directory of the user's own must be open to
    // its owner alone, mode 0700; the check is not made for the one inside the shared .Trash.
    if (std::string(GetParam().trash).rfind(".Trash-", 0) == 0) {
        EXPECT_EQ(fs::status(trash).permissions() & fs::perms::all, fs::perms::owner_all);
    }

    ASSERT_TRUE(files::Restore_From_Trash(outcome.trashed).Done());
    EXPECT_EQ(Read_File(file), "bottom");
}

const Top_Trash_Case Top_Trash_Cases[] = {
    {"NoSharedTrash", "", ".Trash-UID"},
    {"SharedStickyTrash", "sticky", ".Trash/UID"},
    {"SharedTrashWithoutTheStickyBit", "plain", ".Trash-UID"},
    {"SharedTrashThatIsALink", "link", ".Trash-UID"},
};

INSTANTIATE_TEST_SUITE_P(Trash_Posix, Top_Trash, ::testing::ValuesIn(Top_Trash_Cases),
                         [](const auto &info) { return std::string(info.param.label); });

// A TEST_F on a fixture that also takes parameters: it runs once, outside the table, so GetParam
// must not be called here.
TEST_F(Top_Trash, AFileSystemWhereNoTrashCanBeMadeHasNone)
{
    const std::string first = dir.Write("skins/Ocean1.bmp", "top");
    const std::string second = dir.Write("skins/Ocean2.bmp", "bottom");
    // Comes after the two writes, which would fail on a read-only file system.
    ASSERT_TRUE(mount->Make_Read_Only());

    const files::Trash_Outcome outcome = files::Move_To_Trash({first, second});
    EXPECT_TRUE(outcome.no_trash);
    // The cause is reported beside no_trash, and the first file is named as the one that failed,
    // since already for it no trash could be made.
    EXPECT_EQ(outcome.error, EROFS);
    EXPECT_EQ(outcome.failed_path, first);
    EXPECT_TRUE(outcome.trashed.empty());
    EXPECT_EQ(Read_File(first), "top");
    EXPECT_EQ(Read_File(second), "bottom");
}

} // namespace
