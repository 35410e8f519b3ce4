#pragma once

#include <string>

namespace files {

// The system's text for an error number ("No such file or directory").
std::string Error_Text(int error);

} // namespace files
