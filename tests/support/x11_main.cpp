// GoogleTest main for the suites that need a real X server: starts a private
// Xvfb, points this process (and the programs it starts) at it, then runs the
// tests inside one QApplication on the xcb platform.
#include <cstdlib>

#include <QApplication>
#include <gtest/gtest.h>

#include "support/xvfb_posix.h"

using test_support::Xvfb;

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    Xvfb server(1280, 1024);
    if (!server.Running()) {
        std::fprintf(stderr, "Xvfb could not be started\n");
        return 1;
    }
    setenv("DISPLAY", server.Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
