#pragma once
#include <string>

#include <QElapsedTimer>
#include <QPoint>
#include <QString>
#include <QThread>

// Works the real program's window from outside with real pointer and
// keyboard input (through xdotool), at the places the window's form gives.
namespace test_support {

// Polls `condition` every 50 ms until it holds (true) or `timeout_ms` passed.
template <typename Condition> bool Wait_Until(Condition condition, int timeout_ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeout_ms)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// The top-level window of the process `pid` with that title, waited for.
unsigned long Wait_For_Window(qint64 pid, const QString &title);
// The window's top-left corner on the screen.
QPoint Window_Origin(unsigned long window);
// A point of a control of the window, in the window's pixels: `across` and
// `down` are fractions of the control's size.
QPoint Point_In(const char *control, double across, double down);
void Click_At(QPoint screen_point);
bool Has_Focus(unsigned long window);

// Types `name` into the save panel's name field, presses the save button and
// answers yes in the confirmation box (a French window's "Oui"), as the
// selections stand. Empty when the box came and went; else what went wrong.
std::string Save_New_Skin(qint64 pid, unsigned long window, const QString &name);

} // namespace test_support
