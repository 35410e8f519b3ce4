#pragma once

#include <string>

namespace test_support {

// The first line (without its end) that a starting server writes on `fd`
// once it is ready; "" when none comes within a few seconds, so that a
// broken server never hangs a test.
std::string First_Line_Of(int fd);

} // namespace test_support
