#include "support/process_memory.h"

#include <windows.h>
#include <psapi.h>

namespace test_support {

namespace {

PROCESS_MEMORY_COUNTERS Counters()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return PROCESS_MEMORY_COUNTERS{};
    return counters;
}

} // namespace

// Windows counts the resident pages as the working set.
std::size_t Resident_Bytes()
{
    return Counters().WorkingSetSize;
}

// Windows keeps the peak working set for the process's whole life.
bool Reset_Peak_Resident()
{
    return false;
}

std::size_t Peak_Resident_Bytes()
{
    return Counters().PeakWorkingSetSize;
}

std::size_t Heap_Or_Resident_Bytes()
{
    return Resident_Bytes();
}

} // namespace test_support
