#include "support/first_line_posix.h"

#include <poll.h>
#include <unistd.h>

namespace test_support {

std::string First_Line_Of(int fd)
{
    std::string line;
    for (int waited = 0; waited < 100; ++waited) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char c;
        while (read(fd, &c, 1) == 1) {
            if (c == '\n')
                return line;
            line += c;
        }
        break;
    }
    return std::string();
}

} // namespace test_support
