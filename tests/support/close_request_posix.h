#pragma once

#include <string>

namespace test_support {

// Asks a top-level window of another program to close, as a window
// manager's close button does: a WM_DELETE_WINDOW message, so the program
// runs its own close handling. False when the display cannot be reached.
bool Send_Close_Request(const std::string &display, unsigned long window);

} // namespace test_support
