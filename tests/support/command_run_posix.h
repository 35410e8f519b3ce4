#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs a command-line tool to its end, for the suites that build, install
// or unpack the program with the system's own tools; starts the program
// installed that way.
namespace test_support {

struct Command_Result {
    bool finished = false; // ended within the time given (it is killed otherwise)
    int exit_code = -1;
    QString output; // standard output and error together
};

Command_Result Run_Program(const QString &program, const QStringList &arguments, int timeout_ms = 60000);

// Waits for a started `process` to end (killing it past `timeout_ms`) and
// gives what it did.
Command_Result Wait_For_End(QProcess &process, int timeout_ms);

// Starts `executable` as a user does from `elsewhere`: its working directory,
// which also holds the user's directories: "config" and "data" stand for
// $XDG_CONFIG_HOME and $XDG_DATA_HOME. False when it did not start.
bool Start_From(QProcess &program, const QString &executable, const QString &elsewhere);

} // namespace test_support
