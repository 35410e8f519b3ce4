#pragma once

#include <string>

#include <QProcess>
#include <QString>
#include <QStringList>

// Drives the real program from outside, as a person would, through xdotool.
namespace test_support {

struct Xdotool_Run {
    bool succeeded = false; // finished in time with exit code 0
    QString output;         // standard output, trimmed
};

// Runs xdotool on `display`, or on this process's own display when empty.
Xdotool_Run Xdotool(const QStringList &arguments, const std::string &display = {});

// The shown top-level window of the process `pid` with exactly that title;
// 0 when there is none.
unsigned long Find_Window(qint64 pid, const QString &title);

// Waits until the running `program` shows a top-level window with exactly
// that title; the window, or 0 when none showed in time or the program ended.
unsigned long Wait_For_Window(const QProcess &program, const QString &title, int timeout_ms = 20000);

} // namespace test_support
