#pragma once
#include <thread>

// Loads the system's font configuration on a thread of its own, started
// first thing, so that the loading (parsing some fifty configuration files
// and the font caches) overlaps the program's connection to the display
// instead of holding up the first caption laid out. The font library's
// loading is safe from any thread, and the library keeps a single
// configuration whichever thread finishes first.
class Font_Warm_Up
{
public:
    Font_Warm_Up();
    ~Font_Warm_Up();
    Font_Warm_Up(const Font_Warm_Up &) = delete;
    Font_Warm_Up &operator=(const Font_Warm_Up &) = delete;

private:
    std::thread m_thread;
};
