#include "support/xdotool_posix.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

namespace test_support {

Xdotool_Run Xdotool(const QStringList &arguments, const std::string &display)
{
    QProcess xdotool;
    if (!display.empty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display));
        xdotool.setProcessEnvironment(environment);
    }
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(5000)) {
        xdotool.kill();
        xdotool.waitForFinished(1000);
        return {};
    }
    return {xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0,
            QString::fromLocal8Bit(xdotool.readAllStandardOutput()).trimmed()};
}

unsigned long Find_Window(qint64 pid, const QString &title)
{
    const QString found = Xdotool({"search", "--all", "--onlyvisible", "--pid", QString::number(pid), "--name",
                                   "^" + title + "$"})
                              .output;
    return found.split('\n').first().toULong();
}

unsigned long Wait_For_Window(const QProcess &program, const QString &title, int timeout_ms)
{
    unsigned long window = 0;
    QElapsedTimer clock;
    clock.start();
    while (!window && clock.elapsed() < timeout_ms && program.state() == QProcess::Running) {
        QThread::msleep(100);
        window = Find_Window(program.processId(), title);
    }
    return window;
}

} // namespace test_support
