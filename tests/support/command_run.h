#pragma once

#include <QString>
#include <QStringList>

class QProcess;

// Runs a command-line tool to its end, for the suites that build, install
// or unpack the program with the system's own tools.
namespace test_support {

struct Command_Result {
    bool finished = false; // ended within the time given (it is killed otherwise)
    int exit_code = -1;
    QString output;        // standard output and error together
};

Command_Result Run_Program(const QString &program, const QStringList &arguments, int timeout_ms = 60000);

// Starts the window program from `directory`, with its configuration in
// `directory`/config, so that nothing of the user's is read or written and
// the program must find its own directory by itself. False when it did not
// start.
bool Start_Away_From_Home(QProcess &process, const QString &program, const QString &directory);

} // namespace test_support
