#include "support/program_run_posix.h"

#include <algorithm>
#include <cstdio>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "support/x_display_posix.h"

namespace test_support {

namespace {

bool Copy_Files(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo &file : QDir(from).entryInfoList(QDir::Files)) {
        if (!QFile::copy(file.filePath(), to + QLatin1Char('/') + file.fileName()))
            return false;
    }
    return true;
}

} // namespace

QRect Lavender_Box(const QImage &screen)
{
    int left = screen.width(), top = screen.height(), right = -1, bottom = -1;
    for (int y = 0; y < screen.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            if ((line[x] & 0xFFFFFFu) != (Lavender & 0xFFFFFFu))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

Program_Run::~Program_Run()
{
    Stop();
}

Program_Run::Source Program_Run::Linux_Build()
{
    return {qEnvironmentVariable("QUARVEL_EXE"), qEnvironmentVariable("QUARVEL_SKINS"), {}};
}

std::string Program_Run::Prepare(const Source &source)
{
    const QString &program = source.program;
    const QString &skins = source.skins;
    if (program.isEmpty() || skins.isEmpty())
        return "the program and its sample skins must be given (QUARVEL_EXE and QUARVEL_SKINS)";
    program_name_ = QFileInfo(program).fileName();
    emulator_ = source.emulator;
    if (!directory_.isValid())
        return "no temporary program directory";
    if (!QFile::copy(program, Program())
        || !QFile::setPermissions(Program(), QFile::permissions(Program()) | QFile::ExeOwner))
        return "the program could not be copied from " + program.toStdString();
    if (!Copy_Files(skins, Skins_Directory()))
        return "the sample skins could not be copied from " + skins.toStdString();
    return {};
}

bool Program_Run::Start(const QProcessEnvironment &environment)
{
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(directory_.path());
    if (emulator_.isEmpty())
        process_.start(Program(), {});
    else
        process_.start(emulator_, {Program()});
    return process_.waitForStarted(10000);
}

void Program_Run::Stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(5000))
        process_.kill();
    process_.waitForFinished(5000);
}

QRect Program_Run::Wait_For_Window(const std::string &display)
{
    QRect previous;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000 && process_.state() == QProcess::Running) {
        QTest::qWait(200);
        screen_ = x_display::Grab_Screen(display);
        const QRect box = Lavender_Box(screen_);
        if (box.width() > 300 && box == previous)
            return box;
        previous = box;
    }
    return {};
}

void Program_Run::Keep_Screen()
{
    if (screen_.isNull())
        return;
    directory_.setAutoRemove(false);
    const QString path = Path(QStringLiteral("screen.png"));
    screen_.save(path);
    std::fprintf(stderr, "Screen saved as %s\n", qPrintable(path));
}

} // namespace test_support
