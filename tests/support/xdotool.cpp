#include "support/xdotool.h"

#include <QProcess>
#include <QProcessEnvironment>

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
    const QString found = Xdotool({"search", "--all", "--onlyvisible", "--pid", QString::number(pid),
                                   "--name", "^" + title + "$"})
                              .output;
    return found.split('\n').first().toULong();
}

} // namespace test_support
