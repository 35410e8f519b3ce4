#pragma once

#include <map>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "support/command_run_posix.h"

// Runs the Windows build's programs under Wine, for the suites that try the
// Windows downloads as a Windows user gets them. A Wine prefix is a Windows
// installation of its own; its server is started here with its output to a
// file, since a server started by a program whose output is captured keeps
// that pipe open for as long as it runs.
namespace test_support {

class Wine
{
public:
    // The loader and the server from QUARVEL_WINE and QUARVEL_WINESERVER,
    // on the prefix `prefix` (WINEPREFIX when empty). Running on this
    // process's display; `home` stands for the user's home when given, so
    // that the folders Wine links into it (Documents among them) are the
    // test's own.
    Wine(const QString &prefix = {}, const QString &home = {});
    // Stops the prefix's server.
    ~Wine();
    Wine(const Wine &) = delete;
    Wine &operator=(const Wine &) = delete;

    // Empty when both programs were named, else what is missing.
    QString Missing() const;
    // Starts the prefix's server and makes the prefix (wineboot), output to
    // `log`; empty on success, else what went wrong.
    QString Start(const QString &log);

    // Runs a Windows program (a path or a name Windows finds) in `directory`
    // to its end.
    Command_Result Run(const QStringList &command, const QString &directory, int timeout_ms = 120000) const;
    // Starts a Windows program in `directory`; false when it did not start.
    bool Start_Program(QProcess &program, const QString &executable, const QString &directory) const;

    // The values of a registry key as `reg query` gives them (name -> data);
    // empty when the key is not there.
    std::map<QString, QString> Registry_Key(const QString &key) const;

    const QString &Prefix() const { return prefix_; }
    // The Windows user's own folder in the prefix (drive_c/users/<name>);
    // empty when the prefix has none yet.
    QString User_Folder() const;

private:
    void Stop_Server() const;

    QString loader_, server_, prefix_;
    QProcessEnvironment environment_;
    bool started_ = false;
};

} // namespace test_support
