#include "support/command_run.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

namespace test_support {

Command_Result Run_Program(const QString &program, const QStringList &arguments, int timeout_ms)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Command_Result run;
    run.finished = process.waitForFinished(timeout_ms);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.exit_code = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAll());
    return run;
}

bool Start_Away_From_Home(QProcess &process, const QString &program, const QString &directory)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QDir(directory).filePath("config"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(directory);
    process.start(program, {});
    return process.waitForStarted(10000);
}

} // namespace test_support
