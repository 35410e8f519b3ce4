// The session on names that only POSIX file systems hold: names are bytes
// there, and need not be UTF-8; Windows names are UTF-16, never other bytes.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session/mixing_session.h"
#include "support/test_files.h"

#include "session_fixture.h"

using test_support::Read_File;

namespace {

using session::Side;
using session_suites::Session;

TEST_F(Session, NamesKeepTheirBytesWhetherOrNotTheyAreUtf8)
{
    const std::string latin1 = "Caf\xE9";
    List({latin1, "Plain"});
    mixing.Select(Side::Top, 0);
    mixing.Select(Side::Bottom, 1);
    ASSERT_EQ(mixing.Catalogue(), (std::vector<std::string>{latin1, "Plain"}));
    EXPECT_EQ(mixing.Name(Side::Top), latin1);
    EXPECT_EQ(recorder.events.back(), "preview " + latin1 + "1.bmp Plain2.bmp");

    ASSERT_TRUE(mixing.Save("Mixed").Done());
    EXPECT_EQ(Read_File(dir.Path("Mixed1.bmp")), "top picture");

    ASSERT_TRUE(mixing.Save(latin1 + "2").Done());
    EXPECT_TRUE(std::filesystem::exists(dir.Path(latin1 + "21.bmp")));
    EXPECT_EQ(mixing.Name(Side::Top), latin1 + "2");
}

} // namespace
