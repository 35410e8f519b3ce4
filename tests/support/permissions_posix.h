#pragma once
// Permission bits and the account a test runs as, which Windows has neither
// of. Plain C++: the suites without a window use them too.
#include <sys/types.h>

#include <functional>
#include <string>

namespace test_support {

// The permission bits of `path`.
unsigned Mode_Of(const std::string &path);

bool Running_As_Root();

// The account that owns nothing here.
constexpr uid_t Nobody = 65534;

// Runs `probe` in a child process that has given up root for `nobody`, so
// permissions apply as they do to a normal user; root is exempt from them.
// The child's exit code: the probe's answer, or 255 when the child could not
// change its user.
int Exit_Code_As_Nobody(const std::function<int()> &probe);

} // namespace test_support
