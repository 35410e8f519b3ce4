#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Guards a piece of work against hanging: when the work is still running
// once its time limit has passed, the watchdog reports the work by name and
// ends the whole test program with a failure, since a thread blocked in a
// system call (a FIFO opened for reading, say) cannot be interrupted any
// other way. The limit is a bound against hangs, never a speed check.
namespace test_support {

class Watchdog
{
public:
    Watchdog(std::string work, std::chrono::seconds limit);
    ~Watchdog(); // the work is done
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    void Watch(std::chrono::seconds limit);

    std::string work_;
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread thread_;
};

} // namespace test_support
