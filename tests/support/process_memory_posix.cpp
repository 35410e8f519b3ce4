#include "support/process_memory.h"

#include <fstream>
#include <string>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define QUARVEL_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARVEL_TEST_ASAN 1
#endif
#endif

#ifdef QUARVEL_TEST_ASAN
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace test_support {

std::size_t Resident_Bytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t total_pages = 0;
    std::size_t resident_pages = 0;
    if (!(statm >> total_pages >> resident_pages))
        return 0;
    return resident_pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

bool Reset_Peak_Resident()
{
    // "5" resets the peak resident size of the process (Linux 4.0 and later).
    std::ofstream clear_refs("/proc/self/clear_refs");
    clear_refs << "5";
    clear_refs.flush();
    return static_cast<bool>(clear_refs);
}

std::size_t Peak_Resident_Bytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        if (field == "VmHWM:") {
            std::size_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return 0;
}

std::size_t Heap_Or_Resident_Bytes()
{
#ifdef QUARVEL_TEST_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return Resident_Bytes();
#endif
}

} // namespace test_support
