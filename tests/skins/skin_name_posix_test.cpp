// The skin-name rule of POSIX systems, where only "/" parts a path and no
// name is a device's.
#include <gtest/gtest.h>

#include "skins/skin_name.h"

namespace {

TEST(Is_Skin_Name, ABackslashAndADevicesNameAreNames)
{
    EXPECT_TRUE(skins::Is_Skin_Name("back\\slash"));
    EXPECT_TRUE(skins::Is_Skin_Name("CON"));
}

} // namespace
