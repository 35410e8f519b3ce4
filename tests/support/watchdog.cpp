#include "support/watchdog.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace test_support {

Watchdog::Watchdog(std::string work, std::chrono::seconds limit)
    : m_work(std::move(work)), m_thread([this, limit] { Watch(limit); })
{
}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_finished.notify_one();
    m_thread.join();
}

void Watchdog::Watch(std::chrono::seconds limit)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_finished.wait_for(lock, limit, [this] { return m_done; }))
        return;
    std::fprintf(stderr, "\nFAILED: %s did not finish within %lld s: it hangs.\n", m_work.c_str(),
                 static_cast<long long>(limit.count()));
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace test_support
