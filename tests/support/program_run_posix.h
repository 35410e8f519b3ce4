#pragma once

#include <string>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

// The suites that start the real program run it the way it is installed:
// the built program and its sample skins copied into a temporary program
// directory of their own, so its settings and new skins land there.
namespace test_support {

// The window's background colour; it reaches all four edges of the window's
// inner area.
constexpr QRgb Lavender = qRgb(192, 192, 255);

// The window's inner area on a grabbed screen: the bounding box of its
// lavender background; null when no lavender shows.
QRect Lavender_Box(const QImage &screen);

class Program_Run
{
public:
    Program_Run() = default;
    ~Program_Run(); // stops the program
    Program_Run(const Program_Run &) = delete;
    Program_Run &operator=(const Program_Run &) = delete;

    // Where the program to run comes from: the built program, its sample
    // skins, and for a Windows build the emulator that runs it (Wine).
    struct Source {
        QString program, skins, emulator;
    };
    // The Linux build's program, from the test's environment: QUARVEL_EXE
    // and QUARVEL_SKINS.
    static Source Linux_Build();

    // Copies the program and its sample skins into the program directory,
    // the program under its own file name; empty on success, else what went
    // wrong.
    std::string Prepare(const Source &source = Linux_Build());

    // Starts the copy from its program directory (through the emulator, if
    // any); false when it did not start.
    bool Start(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

    // Asks the program to end, and ends it when it does not.
    void Stop();

    // Waits until the window shows on `display` and its place and size have
    // settled; its inner area, or null when none settled in time.
    QRect Wait_For_Window(const std::string &display);

    // After a failure: keeps the program directory and saves the last
    // grabbed screen there, telling where.
    void Keep_Screen();

    QString Program() const { return Path(program_name_); }
    QString Skins_Directory() const { return Path(QStringLiteral("Skins")); }
    QString Path(const QString &name) const { return directory_.filePath(name); }
    QProcess &Process() { return process_; }
    const QImage &Screen() const { return screen_; }

private:
    QTemporaryDir directory_;
    QString program_name_ = QStringLiteral("quarvel");
    QString emulator_;
    QProcess process_;
    QImage screen_;
};

} // namespace test_support
