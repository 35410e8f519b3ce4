// Importing skins from archives, and sharing a skin as one: what an archive
// gives, that a hostile or damaged one leaves nothing at all, and that a
// skin shared and taken in again is the same five files.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "archives/archive_fixture.h"
#include "import_fixture.h"
#include "imports/skin_export.h"
#include "support/scratch_dir.h"

namespace {

using namespace import_suites;
using archive_suites::Format;
using archive_suites::Make_Archive;
using archive_suites::Member;
using test_support::Scratch_Dir;

// Puts the folder straight before each name, so it must end in a slash, or be empty for files at
// the top of the archive.
std::vector<Member> Members(const std::string &folder, const Files &files)
{
    std::vector<Member> members;
    for (const auto &[name, bytes] : files)
        members.push_back(archive_suites::File(folder + name, bytes));
    return members;
}

class Archive_Import : public testing::Test
{
protected:
    // The members are initialised before this body runs, so skins_ is already set. Imports start
    // from an empty directory, which lets the tests compare all its contents.
    Archive_Import() { std::filesystem::create_directory(skins_); }

    std::string Archive(const std::string &name, Format format, const std::vector<Member> &members)
    {
        return scratch_.Write(name, Make_Archive(format, members));
    }

    Scratch_Dir scratch_;
    // Depends on scratch_ and must stay below it.
    const std::string skins_ = scratch_.Path("Skins");
};

struct Format_Case {
    const char *name;
    Format format;
    const char *file_name;
};

class Pack_Format : public Archive_Import, public testing::WithParamInterface<Format_Case>
{
};

TEST_P(Pack_Format, GivesItsTwoSkinsAndLeavesTheReadmeOut)
{
    std::vector<Member> members = Members("Pack/", Joined(Skin_Files("Ocean"), Skin_Files("Wave")));
    members.push_back(archive_suites::File("Pack/readme.txt", "read me"));
    // The name ends like a skin's picture, so a check of the suffix alone would take it; it has to
    // be left out for being hidden.
    members.push_back(archive_suites::File("__MACOSX/Pack/._Ocean2.bmp", "mac"));
    const std::string archive = Archive(GetParam().file_name, GetParam().format, members);
    const imports::Import_Result result = imports::Import_Skins(skins_, {archive}, {});

    EXPECT_EQ(Names_Imported(result), (std::vector<std::string>{"Ocean", "Wave"}));
    // The files arrive straight in the skins directory, without the "Pack" folder they had in the
    // archive.
    EXPECT_EQ(Files_In(skins_), Joined(Skin_Files("Ocean"), Skin_Files("Wave")));
    // Collected into a map, so the test does not depend on the order in which files are reported
    // as left out.
    std::map<std::string, imports::Left_Out_Reason> left_out;
    for (const imports::Left_Out_File &file : result.left_out)
        left_out[file.file.entry] = file.file.reason;
    EXPECT_EQ(left_out, (std::map<std::string, imports::Left_Out_Reason>{
                            {"Pack/readme.txt", imports::Left_Out_Reason::Not_A_Skin_File},
                            {"__MACOSX/Pack/._Ocean2.bmp", imports::Left_Out_Reason::Hidden}}));
}

// The file names vary too: "pack.ZIP" shows that the case of the suffix does not matter, and
// "pack.tgz" that the short form stands for a compressed tar.
INSTANTIATE_TEST_SUITE_P(Formats, Pack_Format,
                         testing::Values(Format_Case{"Zip", Format::Zip, "pack.zip"},
                                         Format_Case{"StoredZip", Format::Zip_Stored, "pack.ZIP"},
                                         Format_Case{"Tar", Format::Pax, "pack.tar"},
                                         Format_Case{"TarGz", Format::Tar_Gz, "pack.tgz"}),
                         [](const auto &info) { return std::string(info.param.name); });

// A source refused whole, though it also holds a sound skin.
struct Hostile_Case {
    const char *name;
    // Further members for a zip that also gets the sound skin. They are ignored when bytes is not
    // empty.
    std::vector<Member> members;
    const char *file_name = "pack.zip";
    std::string bytes = {}; // instead of the members, when given
};

void PrintTo(const Hostile_Case &test, std::ostream *out)
{
    *out << test.name;
}

// The sound skin goes in first, so its files come before the bad member. An import that wrote
// files as it read them would leave some behind.
std::vector<Member> With_A_Sound_Skin(std::vector<Member> members)
{
    std::vector<Member> all = Members("", Skin_Files("Sound"));
    all.insert(all.end(), members.begin(), members.end());
    return all;
}

class Hostile_Archive : public Archive_Import, public testing::WithParamInterface<Hostile_Case>
{
};

TEST_P(Hostile_Archive, IsRefusedAndLeavesNothing)
{
    const Hostile_Case &test = GetParam();
    // Empty bytes mean that the archive is built from the members; the two cases of damaged data
    // give their bytes directly and leave the members empty.
    const std::string bytes = test.bytes.empty() ? Make_Archive(Format::Zip, With_A_Sound_Skin(test.members))
                                                 : test.bytes;
    const std::string archive = scratch_.Write(test.file_name, bytes);
    const imports::Import_Result result = imports::Import_Skins(skins_, {archive}, {});

    ASSERT_EQ(result.refused.size(), 1u);
    EXPECT_EQ(result.refused[0].reason, imports::Refused_Source::Reason::Refused);
    // A refusal must also carry words, but their text is not fixed here.
    EXPECT_FALSE(result.refused[0].words.empty());
    EXPECT_TRUE(result.imported.empty());
    EXPECT_TRUE(Files_In(skins_).empty()) << "staging or skins left";
}

// Built whole so that a case below can cut it. A zip keeps its central directory at the end, so
// the first half has lost it.
const std::string Sound_Zip = Make_Archive(Format::Zip, Members("", Skin_Files("Sound")));

// SameNameTwice has one member of its own: the name is doubled only because With_A_Sound_Skin has
// already put in the Sound files.
INSTANTIATE_TEST_SUITE_P(
    Cases, Hostile_Archive,
    testing::Values(Hostile_Case{"LeavesItsFolder", {archive_suites::File("../Evil2.bmp", "x")}},
                    Hostile_Case{"AbsolutePath", {archive_suites::File("/tmp/Evil2.bmp", "x")}},
                    Hostile_Case{"SymbolicLink", {archive_suites::Symbolic_Link("Evil2.bmp", "/etc/passwd")}},
                    Hostile_Case{"SameNameTwice", {archive_suites::File("Sound2.bmp", "again")}},
                    Hostile_Case{"Truncated", {}, "pack.zip", Sound_Zip.substr(0, Sound_Zip.size() / 2)},
                    Hostile_Case{"NoArchiveBehindTheSuffix", {}, "pack.zip", "this is a readme, not a zip"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Archive_Import, NamesWindowsCannotTakeAreRefusedThereAndTakenElsewhere)
{
    // Windows reserves CON and LPT1 for devices and forbids the pipe and the question mark in
    // names. The skin's name counts, not the file's: "CON2.bmp" would be an ordinary file name,
    // but its skin is called "CON".
    const std::vector<std::string> names = {"CON", "pipe|", "why?", "lpt1"};
    std::vector<Member> members;
    for (const std::string &name : names)
        members.push_back(archive_suites::File(name + "2.bmp", name));
    const std::string archive = Archive("pack.zip", Format::Zip, members);
    const imports::Import_Result result = imports::Import_Skins(skins_, {archive}, {});

    EXPECT_TRUE(result.refused.empty());
    for (const std::string &name : names) {
        // u8path reads the string as UTF-8 on every system, where a plain path on Windows would
        // use the code page.
        const bool taken = std::filesystem::exists(std::filesystem::u8path(skins_ + "/" + name + "2.bmp"));
#ifdef _WIN32
        EXPECT_FALSE(taken) << name;
#else
        EXPECT_TRUE(taken) << name;
#endif
    }
#ifdef _WIN32
    // Each name is skipped by itself, and refused stays empty: a bad skin name does not condemn
    // the archive as a hostile member does.
    ASSERT_EQ(result.skipped.size(), names.size());
    for (const imports::Skipped_Skin &skin : result.skipped)
        EXPECT_EQ(skin.reason, imports::Skip_Reason::Not_A_Skin_Name) << skin.name;
#else
    EXPECT_TRUE(result.skipped.empty());
#endif
}

TEST_F(Archive_Import, ACancelWhileReadingLeavesNothing)
{
    const std::string archive = Archive("pack.zip", Format::Zip,
                                        Members("", Joined(Skin_Files("A"), Skin_Files("B"))));
    int asked = 0;
    imports::Import_Calls calls;
    // The first four questions get "no" and the fifth "yes", so the import is stopped after it has
    // begun. It must ask at least five times for this test to pass.
    calls.cancelled = [&] { return ++asked > 4; };
    const imports::Import_Result result = imports::Import_Skins(skins_, {archive}, calls);

    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(Files_In(skins_).empty());
}

TEST_F(Archive_Import, ASkinSharedAndTakenInAgainIsTheSameFiveFiles)
{
    // Suffixes as another system spelt them, and bytes of every value.
    std::string picture;
    // As 7 and 256 share no factor, any 256 steps in a row give every byte value once; 70000 bytes
    // hold 273 such rounds and 112 bytes more.
    for (int i = 0; i < 70000; ++i)
        picture += static_cast<char>(i * 7 % 256);
    // The space belongs to the skin's name, which is why the export is asked for a name that ends
    // in one. Trimming it anywhere on the way would break the round trip.
    const Files skin = {{"Caf\xc3\xa9 1.bmp", picture},
                        {"Caf\xc3\xa9 2.BMP", picture.substr(9)},
                        {"Caf\xc3\xa9 3.bmp", "3"},
                        {"Caf\xc3\xa9 .INI", "[Skin]\r\n"},
                        {"Caf\xc3\xa9 .msk", "T1\r\nB1\r\n"}};
    const std::string mine = scratch_.Path("Mine");
    // Another skin lies in the same directory, so the comparison at the end also shows that the
    // export took only the one asked for.
    Write_Files(mine, Joined(skin, Skin_Files("Other")));
    const std::string archive = scratch_.Path("Caf\xc3\xa9 .zip");

    const imports::Export_Result exported = imports::Export_Skin(mine, "Caf\xc3\xa9 ", archive);
    ASSERT_EQ(exported.outcome, imports::Export_Result::Outcome::Written) << exported.path << " " << exported.error;
    const imports::Import_Result result = imports::Import_Skins(skins_, {archive}, {});

    EXPECT_EQ(Names_Imported(result), std::vector<std::string>{"Caf\xc3\xa9 "});
    // Names are compared along with bytes, so ".BMP" and ".INI" must come back in the case they
    // were written in.
    EXPECT_EQ(Files_In(skins_), skin);
}

TEST_F(Archive_Import, ExportRefusesAnUnknownSkinAndAnArchiveThatExists)
{
    const std::string mine = scratch_.Path("Mine");
    Write_Files(mine, Skin_Files("Ocean", "mine", {skins::Suffix_Top}));
    Write_Files(mine, Skin_Files("Wave"));
    const std::string taken = scratch_.Write("taken.zip", "not mine to replace");
    using Outcome = imports::Export_Result::Outcome;

    EXPECT_EQ(imports::Export_Skin(mine, "Ocean", scratch_.Path("ocean.zip")).outcome, Outcome::No_Such_Skin);
    // Skin names are matched by exact case: "wave" does not find Wave, even where the file system
    // would.
    EXPECT_EQ(imports::Export_Skin(mine, "wave", scratch_.Path("wave.zip")).outcome, Outcome::No_Such_Skin);
    EXPECT_EQ(imports::Export_Skin(mine, "Wave", taken).outcome, Outcome::Archive_Exists);
    EXPECT_EQ(*test_support::Read_File(taken), "not mine to replace");
    // Neither ocean.zip nor wave.zip may appear: a refused export leaves not even an empty
    // archive.
    EXPECT_EQ(scratch_.Names(), (std::set<std::string>{"Mine", "Skins", "taken.zip"}));
}

} // namespace
