// A .msk that POSIX alone can make under the window: a FIFO, which must be
// refused unread (see support/hostile_case.h for the rules every case keeps).
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hostile_msk_fixture.h"
#include "support/hostile_case_posix.h"

namespace {

using namespace test_support;
using namespace hostile_msk_suites;

std::vector<Hostile_Case> Cases()
{
    return {Msk_Case({"Fifo", Make_Fifo, []() -> std::optional<std::string> { return std::nullopt; }})};
}

TEST_P(HostileMsk, WindowCopesWithoutDamage)
{
    Run_Hostile_Case(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileMsk, ::testing::ValuesIn(Cases()), Case_Name);

} // namespace
