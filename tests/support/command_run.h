#pragma once

#include <QString>
#include <QStringList>

// Runs a command-line tool to its end, for the suites that build, install
// or unpack the program with the system's own tools.
namespace test_support {

struct Command_Result {
    bool finished = false; // ended within the time given (it is killed otherwise)
    int exit_code = -1;
    QString output;        // standard output and error together
};

Command_Result Run_Program(const QString &program, const QStringList &arguments, int timeout_ms = 60000);

} // namespace test_support
