#include "support/permissions_posix.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

unsigned Mode_Of(const std::string &path)
{
    struct stat status {
    };
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

bool Running_As_Root()
{
    return ::geteuid() == 0;
}

int Exit_Code_As_Nobody(const std::function<int()> &probe)
{
    const pid_t child = ::fork();
    if (child < 0)
        return 255;
    if (child == 0) {
        if (::setresgid(Nobody, Nobody, Nobody) != 0 || ::setresuid(Nobody, Nobody, Nobody) != 0)
            ::_exit(255);
        ::_exit(probe());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 255;
    return WEXITSTATUS(status);
}

} // namespace test_support
