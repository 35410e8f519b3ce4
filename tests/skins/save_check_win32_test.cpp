// The save check where Windows names ignore letter case: new1.bmp is New1.bmp
// there.
#include <optional>

#include <gtest/gtest.h>

#include "save_check_fixture.h"

namespace {

using namespace save_check_suites;

const Check_Case Cases[] = {
    {"names compare as the system's do",
     {{File, "new1.bmp"}, {File, "New 2.bmp"}},
     "New",
     Reason::Name_In_Use,
     "New1.bmp"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Save_Check, testing::ValuesIn(Cases));

} // namespace
