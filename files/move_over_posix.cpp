/*
 * One rename call does the whole move; its errno reports a failure.
 */
#include "files/move_over.h"

#include <cerrno>

#include "files/system_calls_posix.h"

namespace files {

int Move_Over(const std::string &from, const std::string &to)
{
    return sys::Rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

} // namespace files
