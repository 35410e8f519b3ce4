#pragma once

#include <string>

namespace test_support {

// A private X server for the suites that start the real program: Xvfb on a free
// display number, chosen by the server itself, stopped when this object goes.
class Xvfb
{
public:
    Xvfb(int width, int height);
    ~Xvfb();
    Xvfb(const Xvfb &) = delete;
    Xvfb &operator=(const Xvfb &) = delete;

    bool Running() const { return pid_ > 0 && !display_.empty(); }
    const std::string &Display() const { return display_; } // e.g. ":7"

private:
    int pid_ = -1;
    std::string display_;
};

} // namespace test_support
