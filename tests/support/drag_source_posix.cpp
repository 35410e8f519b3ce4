/*
 * Performs a drag from another program's window with a simulated pointer. Drag_Source_Run starts
 * that program, waits for its window and collects what it prints; Drag_To moves the pointer and
 * goes on only when the expected line has come. Start must have succeeded before Drag_To is
 * called.
 */
#include "support/drag_source_posix.h"

#include <utility>

#include <QStringList>

#include "support/window_input_posix.h"
#include "support/xdotool_posix.h"

namespace test_support {

namespace {

const QString Source_Title = QStringLiteral("Drag source");

void Move_Pointer(QPoint to)
{
    Xdotool({"mousemove", QString::number(to.x()), QString::number(to.y())});
}

} // namespace

Drag_Source_Run::Drag_Source_Run(QString program, QPoint place) : program_(std::move(program)), place_(place) {}

// Waits after the kill, so that the process has normally ended before its QProcess is destroyed.
Drag_Source_Run::~Drag_Source_Run()
{
    process_.kill();
    process_.waitForFinished(5000);
}

// The program is told where to put its window, and Middle relies on that same place.
bool Drag_Source_Run::Start(const QString &file)
{
    process_.start(program_, {QString::number(place_.x()), QString::number(place_.y()), file});
    return process_.waitForStarted(10000) && Wait_For_Window(process_, Source_Title) != 0;
}

QPoint Drag_Source_Run::Middle() const
{
    // The source's window is 160 pixels square.
    return place_ + QPoint(80, 80);
}

bool Drag_Source_Run::Wait_For(const QByteArray &start, int timeout_ms, const std::function<void()> &meanwhile)
{
    return Wait_Until(
        [&] {
            process_.waitForReadyRead(20);
            // Output is kept across calls, so a line that arrives in pieces still matches, and so
            // does one that came during an earlier wait.
            said_ += process_.readAllStandardOutput();
            for (const QByteArray &line : said_.split('\n')) {
                if (line.startsWith(start))
                    return true;
            }
            meanwhile();
            return false;
        },
        timeout_ms);
}

std::string Drag_Source_Run::Said()
{
    return said_.toStdString() + process_.readAllStandardError().toStdString();
}

std::string Drag_To(Drag_Source_Run &source, QPoint target)
{
    const QPoint from = source.Middle();
    Move_Pointer(from);
    Xdotool({"mousedown", "1"});
    if (!source.Wait_For("dragging", 10000))
        return "no drag began: " + source.Said();
    constexpr int Steps = 20;
    // Moves in twenty steps rather than one jump, the last landing exactly on the target.
    for (int step = 1; step <= Steps; ++step)
        Move_Pointer(from + (target - from) * step / Steps);
    int nudge = 0;
    // Swings the pointer between one pixel right of the target and the target itself, so that
    // motion goes on until the answer comes.
    const bool taken = source.Wait_For("action 1", 15000, [&] { Move_Pointer(target + QPoint(++nudge % 2, 0)); });
    // Releases the button whether or not the drag was taken, which ends it either way.
    Xdotool({"mouseup", "1"});
    return taken ? "" : "the window did not take the drag: " + source.Said();
}

} // namespace test_support
