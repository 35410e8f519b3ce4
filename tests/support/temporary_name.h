#pragma once
// Where the system has unnamed files (Linux), a new file is written unnamed
// and a suite refuses them to try the other way, a hidden temporary name;
// Windows has none, and always writes under a temporary name.
#include <cerrno>

#include "support/call_faults.h"

namespace test_support {

// The next new file is written under a hidden temporary name: the first
// unnamed open is refused where the system has one. For suites with the
// fault plan.
inline void Write_Under_A_Temporary_Name()
{
#ifndef _WIN32
    Fail_Call(Call::Open, 1, EOPNOTSUPP);
#endif
}

} // namespace test_support
