#include "support/session_bus_posix.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/first_line_posix.h"

namespace test_support {

namespace {

// Whether any process of the group is left.
bool Group_Alive(int group)
{
    return kill(-group, 0) == 0 || errno == EPERM;
}

} // namespace

Session_Bus::Session_Bus()
{
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0)
        return;
    const std::string fd = std::to_string(pipe_fds[1]);
    pid_ = fork();
    if (pid_ == 0) {
        close(pipe_fds[0]);
        // A group of its own, which the services it starts join.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int null_fd = open("/dev/null", O_RDWR);
        dup2(null_fd, STDIN_FILENO);
        dup2(null_fd, STDOUT_FILENO);
        dup2(null_fd, STDERR_FILENO);
        const std::string print_address = "--print-address=" + fd;
        execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile", print_address.c_str(),
               static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipe_fds[1]);
    if (pid_ > 0) {
        // Set here too, so that the group exists before anything is asked of it.
        setpgid(pid_, pid_);
        address_ = test_support::First_Line_Of(pipe_fds[0]);
    }
    close(pipe_fds[0]);
}

Session_Bus::~Session_Bus()
{
    if (pid_ <= 0)
        return;
    kill(-pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    // The services the bus started end with it; any that lingers is ended.
    for (int waited = 0; waited < 20 && Group_Alive(pid_); ++waited)
        usleep(50 * 1000);
    if (Group_Alive(pid_))
        kill(-pid_, SIGKILL);
}

} // namespace test_support
