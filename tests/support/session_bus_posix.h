#pragma once

#include <string>

namespace test_support {

// A private D-Bus session bus for the suites that talk to the real program
// through the desktop's services (the accessibility bus that screen readers
// use is started on it on demand). Every process the bus starts stays in
// the bus's own process group, and the whole group is ended when this
// object goes, so nothing is left holding the test's output.
class Session_Bus
{
public:
    Session_Bus();
    ~Session_Bus();
    Session_Bus(const Session_Bus &) = delete;
    Session_Bus &operator=(const Session_Bus &) = delete;

    bool Running() const { return pid_ > 0 && !address_.empty(); }
    // For DBUS_SESSION_BUS_ADDRESS, e.g. "unix:path=/tmp/dbus-...,guid=...".
    const std::string &Address() const { return address_; }

private:
    int pid_ = -1;
    std::string address_;
};

} // namespace test_support
