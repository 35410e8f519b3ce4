#include "support/wine_run_posix.h"

#include <QDir>
#include <QRegularExpression>
#include <QtGlobal>

namespace test_support {

Wine::Wine(const QString &prefix, const QString &home)
    : loader_(qEnvironmentVariable("QUARVEL_WINE")),
      server_(qEnvironmentVariable("QUARVEL_WINESERVER")),
      prefix_(prefix.isEmpty() ? qEnvironmentVariable("WINEPREFIX") : prefix),
      environment_(QProcessEnvironment::systemEnvironment())
{
    environment_.insert("WINEPREFIX", prefix_);
    environment_.insert("WINEDEBUG", "-all");
    // No Mono or Gecko to offer, and no menu entries or file associations
    // written into the Linux user's desktop.
    environment_.insert("WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d");
    if (!home.isEmpty())
        environment_.insert("HOME", home);
}

Wine::~Wine()
{
    if (started_)
        Stop_Server();
}

void Wine::Stop_Server() const
{
    QProcess stop;
    stop.setProcessEnvironment(environment_);
    stop.start(server_, {"-k"});
    stop.waitForFinished(20000);
}

QString Wine::Missing() const
{
    if (loader_.isEmpty() || server_.isEmpty() || prefix_.isEmpty())
        return "runs with the Windows build: tools/windows.sh names Wine (QUARVEL_WINE, QUARVEL_WINESERVER) "
               "and its prefix";
    return {};
}

QString Wine::Start(const QString &log)
{
    if (!QDir().mkpath(prefix_))
        return "the prefix " + prefix_ + " could not be made";
    // A server still running on the prefix (left by an earlier program) is
    // replaced by one whose output goes to the log.
    Stop_Server();
    for (const QStringList &command : {QStringList{server_, "-p"}, QStringList{loader_, "wineboot", "--init"}}) {
        QProcess tool;
        tool.setProcessEnvironment(environment_);
        tool.setStandardInputFile(QProcess::nullDevice());
        tool.setStandardOutputFile(log, QIODevice::Append);
        tool.setStandardErrorFile(log, QIODevice::Append);
        tool.start(command.first(), command.mid(1));
        started_ = true;
        if (!tool.waitForFinished(300000) || tool.exitCode() != 0)
            return command.join(' ') + " failed; see " + log;
    }
    return {};
}

Command_Result Wine::Run(const QStringList &command, const QString &directory, int timeout_ms) const
{
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.setWorkingDirectory(directory);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(loader_, command);
    return Wait_For_End(process, timeout_ms);
}

bool Wine::Start_Program(QProcess &program, const QString &executable, const QString &directory) const
{
    program.setProcessEnvironment(environment_);
    program.setWorkingDirectory(directory);
    program.start(loader_, {executable});
    return program.waitForStarted(10000);
}

std::map<QString, QString> Wine::Registry_Key(const QString &key) const
{
    std::map<QString, QString> values;
    const Command_Result query = Run({"reg", "query", key}, QDir::tempPath());
    if (!query.finished || query.exit_code != 0)
        return values;
    // "    DisplayName    REG_SZ    Quarvel"
    static const QRegularExpression value_line(QStringLiteral("^\\s+(\\S+)\\s+REG_\\w+\\s+(.*?)\\r?$"));
    for (const QString &line : query.output.split('\n')) {
        const QRegularExpressionMatch match = value_line.match(line);
        if (match.hasMatch())
            values[match.captured(1)] = match.captured(2);
    }
    return values;
}

QString Wine::User_Folder() const
{
    const QDir users(prefix_ + "/drive_c/users");
    for (const QString &name : users.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (name != QLatin1String("Public"))
            return users.filePath(name);
    }
    return {};
}

} // namespace test_support
