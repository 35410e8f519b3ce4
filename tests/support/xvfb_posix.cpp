#include "support/xvfb_posix.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/first_line_posix.h"

namespace test_support {

namespace {

// The display number that Xvfb writes to -displayfd once it accepts
// connections, as a display name.
std::string Read_Display(int fd)
{
    const std::string number = test_support::First_Line_Of(fd);
    return number.empty() ? std::string() : ":" + number;
}

} // namespace

Xvfb::Xvfb(int width, int height)
{
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0)
        return;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(pipe_fds[1]);
    pid_ = fork();
    if (pid_ == 0) {
        close(pipe_fds[0]);
        // The server must not outlive a test that crashed, nor keep the test's
        // output open: a runner waits for its output to close.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int null_fd = open("/dev/null", O_RDWR);
        dup2(null_fd, STDIN_FILENO);
        dup2(null_fd, STDOUT_FILENO);
        dup2(null_fd, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipe_fds[1]);
    if (pid_ > 0)
        display_ = Read_Display(pipe_fds[0]);
    close(pipe_fds[0]);
}

Xvfb::~Xvfb()
{
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

} // namespace test_support
