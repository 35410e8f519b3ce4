// The skin-name rule of Windows, where "\" parts a path too and some names
// are devices' in every directory.
#include <gtest/gtest.h>

#include "skins/skin_name.h"

namespace {

TEST(Is_Skin_Name, ABackslashAndADevicesNameAreRefused)
{
    EXPECT_FALSE(skins::Is_Skin_Name("back\\slash"));
    EXPECT_FALSE(skins::Is_Skin_Name("CON"));
}

} // namespace
