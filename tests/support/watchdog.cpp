#include "support/watchdog.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace test_support {

Watchdog::Watchdog(std::string work, std::chrono::seconds limit)
    : work_(std::move(work)), thread_([this, limit] { Watch(limit); })
{
}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    finished_.notify_one();
    thread_.join();
}

void Watchdog::Watch(std::chrono::seconds limit)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (finished_.wait_for(lock, limit, [this] { return done_; }))
        return;
    std::fprintf(stderr, "\nFAILED: %s did not finish within %lld s: it hangs.\n", work_.c_str(),
                 static_cast<long long>(limit.count()));
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace test_support
