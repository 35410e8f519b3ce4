#include "support/command_run_posix.h"

#include <QDir>
#include <QProcessEnvironment>

namespace test_support {

Command_Result Run_Program(const QString &program, const QStringList &arguments, int timeout_ms)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    return Wait_For_End(process, timeout_ms);
}

Command_Result Wait_For_End(QProcess &process, int timeout_ms)
{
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

bool Start_From(QProcess &program, const QString &executable, const QString &elsewhere)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QDir(elsewhere).filePath("config"));
    environment.insert("XDG_DATA_HOME", QDir(elsewhere).filePath("data"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(elsewhere);
    program.start(executable, {});
    return program.waitForStarted(10000);
}

} // namespace test_support
