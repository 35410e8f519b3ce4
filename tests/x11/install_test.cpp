// Installing into a prefix (cmake --install): the program directory with its
// sample skins, the launcher, the menu entry, the icons and the metadata, as
// the desktop's own checkers see them; then the installed program started
// through its launcher, keeping its settings beside itself.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "settings/settings.h"
#include "support/close_request.h"
#include "support/command_run.h"
#include "support/xdotool.h"
#include "ui/pictures/pictures.h"

namespace {

using test_support::Command_Result;
using test_support::Run_Program;

const QString App_Id = QStringLiteral("io.github.quarvel.Quarvel");

QByteArray Read_All(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The keys of the [Desktop Entry] group, as written.
std::map<QString, QString> Desktop_Entry(const QString &path)
{
    std::map<QString, QString> keys;
    bool in_entry = false;
    for (const QString &line : QString::fromUtf8(Read_All(path)).split('\n')) {
        if (line.startsWith('[')) {
            in_entry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const int equals = line.indexOf('=');
        if (in_entry && equals > 0)
            keys[line.left(equals)] = line.mid(equals + 1);
    }
    return keys;
}

class Installed : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char *exe = std::getenv("QUARVEL_EXE");
        const char *skins = std::getenv("QUARVEL_SKINS");
        ASSERT_TRUE(exe && skins) << "QUARVEL_EXE and QUARVEL_SKINS must be set";
        build_skins = QString::fromLocal8Bit(skins);
        const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
        ASSERT_FALSE(cmake.isEmpty()) << "cmake is not on the path";
        ASSERT_TRUE(prefix_directory.isValid());
        prefix = QFileInfo(prefix_directory.path()).canonicalFilePath();

        // The program is built at the top of the build tree.
        const QString build = QFileInfo(QString::fromLocal8Bit(exe)).absolutePath();
        const Command_Result install = Run_Program(cmake, {"--install", build, "--prefix", prefix});
        ASSERT_TRUE(install.finished && install.exit_code == 0) << install.output.toStdString();
    }

    QString Installed_Path(const QString &relative) const { return prefix + '/' + relative; }
    QString Program_Directory() const { return Installed_Path("lib/quarvel"); }

    QTemporaryDir prefix_directory;
    QString prefix;
    QString build_skins;
};

TEST_F(Installed, HoldsTheProgramDirectoryAndItsLauncher)
{
    const QFileInfo program(Program_Directory() + "/quarvel");
    ASSERT_TRUE(program.isFile());
    EXPECT_TRUE(program.isExecutable());

    const QFileInfo launcher(Installed_Path("bin/quarvel"));
    ASSERT_TRUE(launcher.exists()) << "no launcher on the prefix's bin";
    EXPECT_TRUE(launcher.isExecutable());
    EXPECT_EQ(launcher.canonicalFilePath(), program.canonicalFilePath());
    // A relative link keeps working when the whole prefix is moved.
    std::error_code error;
    const std::filesystem::path link = std::filesystem::read_symlink(launcher.filePath().toStdString(), error);
    EXPECT_FALSE(error) << "the launcher is not a link";
    EXPECT_TRUE(link.is_relative()) << link;

    // The sample skins, byte for byte, beside the program.
    const QStringList installed = QDir(Program_Directory() + "/Skins").entryList(QDir::Files);
    EXPECT_GE(installed.size(), 5);
    EXPECT_TRUE(installed.contains("Classic2.bmp"));
    for (const QString &name : installed)
        EXPECT_EQ(Read_All(Program_Directory() + "/Skins/" + name), Read_All(build_skins + '/' + name))
            << name.toStdString();
}

TEST_F(Installed, HoldsAValidMenuEntryIconsAndMetadata)
{
    const QString entry = Installed_Path("share/applications/" + App_Id + ".desktop");
    const std::map<QString, QString> keys = Desktop_Entry(entry);
    ASSERT_FALSE(keys.empty()) << entry.toStdString();
    EXPECT_EQ(keys.at("Type"), "Application");
    EXPECT_EQ(keys.at("Name"), "Korvex Skins Mixer");
    EXPECT_EQ(keys.at("Exec"), "quarvel");
    EXPECT_EQ(keys.at("Icon"), App_Id);
    EXPECT_EQ(keys.at("Categories"), "Utility;");

    // The icon the window shows, at each of its sizes.
    for (const auto &[size, drawn] : {std::pair{48, pictures::Icon48}, std::pair{32, pictures::Icon32},
                                      std::pair{24, pictures::Icon24}, std::pair{16, pictures::Icon16}}) {
        const QString path = Installed_Path(QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size)
                                            + App_Id + ".png");
        const QImage icon(path);
        ASSERT_FALSE(icon.isNull()) << path.toStdString();
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32),
                  QImage(QString::fromUtf8(drawn)).convertToFormat(QImage::Format_ARGB32))
            << size;
    }

    const QString metainfo = Installed_Path("share/metainfo/" + App_Id + ".metainfo.xml");
    const QString metadata = QString::fromUtf8(Read_All(metainfo));
    EXPECT_TRUE(metadata.contains("<id>" + App_Id + "</id>"));
    EXPECT_TRUE(metadata.contains(">" + App_Id + ".desktop</launchable>"));
    EXPECT_TRUE(metadata.contains("<binary>quarvel</binary>"));
    EXPECT_FALSE(metadata.contains('@')) << "a placeholder was left unfilled";

    // The desktop's own checkers, where they are installed.
    const QString desktop_checker = QStandardPaths::findExecutable("desktop-file-validate");
    if (!desktop_checker.isEmpty()) {
        const Command_Result check = Run_Program(desktop_checker, {entry});
        EXPECT_TRUE(check.finished && check.exit_code == 0 && check.output.trimmed().isEmpty())
            << check.output.toStdString();
    }
    const QString metadata_checker = QStandardPaths::findExecutable("appstreamcli");
    if (!metadata_checker.isEmpty()) {
        const Command_Result check = Run_Program(metadata_checker, {"validate", "--no-net", metainfo});
        EXPECT_TRUE(check.finished && check.exit_code == 0) << check.output.toStdString();
    }
    if (desktop_checker.isEmpty() || metadata_checker.isEmpty())
        GTEST_SKIP() << "desktop-file-validate or appstreamcli missing (tools/install-deps.sh installs them)";
}

TEST_F(Installed, StartsThroughTheLauncherAndKeepsItsSettingsBesideItself)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty())
        << "xdotool is missing (tools/install-deps.sh installs it)";
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    QProcess program;
    // Started from another directory: the program finds its own through the link.
    ASSERT_TRUE(test_support::Start_From(program, Installed_Path("bin/quarvel"), elsewhere.path()));

    const unsigned long window = test_support::Wait_For_Window(program, "Korvex Skins Mixer");
    ASSERT_NE(window, 0u) << "no window appeared";
    ASSERT_TRUE(Send_Close_Request(std::getenv("DISPLAY"), window));
    ASSERT_TRUE(program.waitForFinished(10000));

    const auto stored = settings::Read_Settings(settings::Settings_Path(Program_Directory().toStdString()));
    ASSERT_TRUE(stored) << "no settings beside the installed program";
    EXPECT_EQ(stored->directory, (Program_Directory() + "/Skins").toStdString());
    EXPECT_EQ(stored->language, "FR");
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("quarvel.ini")));
}

} // namespace
