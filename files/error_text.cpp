#include "files/error_text.h"

#include <cstring>

namespace files {

std::string Error_Text(int error)
{
    return std::strerror(error);
}

} // namespace files
