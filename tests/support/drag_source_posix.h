#pragma once

#include <functional>
#include <string>

#include <QByteArray>
#include <QPoint>
#include <QProcess>
#include <QString>

// The drag source of the X11 suites (tests/x11/drag_source.cpp), a window
// that drags files as a file manager does, run as a program of its own; and
// a drag carried from it with the real pointer, through xdotool.
namespace test_support {

class Drag_Source_Run
{
public:
    // `program` is the drag source's path; its window stands at `place`.
    Drag_Source_Run(QString program, QPoint place);
    ~Drag_Source_Run();
    Drag_Source_Run(const Drag_Source_Run &) = delete;
    Drag_Source_Run &operator=(const Drag_Source_Run &) = delete;

    // Starts it dragging `file` and waits for its window.
    bool Start(const QString &file);
    // Where a press on it starts the drag.
    QPoint Middle() const;

    // Waits up to `timeout_ms` for a line that starts with `start`, doing
    // `meanwhile` between reads.
    bool Wait_For(
        const QByteArray &start, int timeout_ms, const std::function<void()> &meanwhile = [] {});
    // Everything it said, for a failure's message.
    std::string Said();

private:
    QString program_;
    QPoint place_;
    QProcess process_;
    QByteArray said_;
};

// Presses on the drag source, carries the drag in steps to `target`, and
// lets go there once the window under it has taken the drag as a copy: the
// pointer nudged a pixel at a time meanwhile, since a drag tells its target
// where it is only as the pointer moves. Empty when taken; else what went
// wrong.
std::string Drag_To(Drag_Source_Run &source, QPoint target);

} // namespace test_support
