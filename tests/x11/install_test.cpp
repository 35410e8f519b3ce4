// Installing into a prefix (cmake --install): the programs in bin/, the
// sample skins in share/quarvel/, the manual pages, the menu entry, the icons
// and the metadata, as the desktop's own checkers see them; then the installed
// program's first start, which makes the user's skins directory from the
// samples and writes nothing under the prefix, whoever runs it.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "project/facts.h"
#include "settings/settings.h"
#include "support/close_request_posix.h"
#include "support/file_snapshot.h"
#include "support/scratch_dir.h"
#include "support/command_run_posix.h"
#include "support/window_input_posix.h"
#include "support/xdotool_posix.h"
#include "ui/pictures/pictures.h"

using test_support::Scratch_Dir;
using test_support::Send_Close_Request;

namespace {

using test_support::Command_Result;
using test_support::Run_Program;

const QString App_Id = QString::fromUtf8(project::Application_Id);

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
        prefix = QFileInfo(QString::fromStdString(prefix_directory.Path())).canonicalFilePath();

        // The program is built at the top of the build tree.
        const QString build = QFileInfo(QString::fromLocal8Bit(exe)).absolutePath();
        const Command_Result install = Run_Program(cmake, {"--install", build, "--prefix", prefix});
        ASSERT_TRUE(install.finished && install.exit_code == 0) << install.output.toStdString();
    }

    QString Installed_Path(const QString &relative) const { return prefix + '/' + relative; }
    QString Sample_Skins() const { return Installed_Path("share/quarvel/Skins"); }

    Scratch_Dir prefix_directory;
    QString prefix;
    QString build_skins;
};

TEST_F(Installed, HoldsTheProgramsAndTheSampleSkinsWhereTheHierarchySaysSo)
{
    for (const char *program : {"bin/quarvel", "bin/quarvel-mix"}) {
        const QFileInfo installed(Installed_Path(program));
        EXPECT_TRUE(installed.isFile() && !installed.isSymLink() && installed.isExecutable()) << program;
    }
    for (const char *page : {"quarvel.1.gz", "quarvel-mix.1.gz"})
        EXPECT_TRUE(QFileInfo(Installed_Path("share/man/man1/") + page).isFile()) << page;
    // Nothing of the program under lib/, and no settings or skins of the
    // build tree came along.
    EXPECT_FALSE(QFileInfo::exists(Installed_Path("lib")));
    EXPECT_FALSE(QFileInfo::exists(Installed_Path("bin/quarvel.ini")));
    EXPECT_FALSE(QFileInfo::exists(Installed_Path("bin/Skins")));
    // The Debian package's own files go into the package only.
    EXPECT_FALSE(QFileInfo::exists(Installed_Path("share/doc")));

    // The sample skins, byte for byte.
    const QStringList installed = QDir(Sample_Skins()).entryList(QDir::Files);
    EXPECT_EQ(installed.size(), 25);
    EXPECT_TRUE(installed.contains("Classic2.bmp"));
    for (const QString &name : installed)
        EXPECT_TRUE(Read_All(Sample_Skins() + '/' + name) == Read_All(build_skins + '/' + name))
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
    // What the window sets (checked on the running program below).
    EXPECT_EQ(keys.at("StartupWMClass"), "Quarvel");

    // The program icon at every size from 16 to 256 pixels; the sizes the
    // window shows are the very pictures it shows.
    const std::map<int, const char *> window_icons = {{48, pictures::Icon48},
                                                      {32, pictures::Icon32},
                                                      {24, pictures::Icon24},
                                                      {16, pictures::Icon16}};
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path = Installed_Path(QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + App_Id
                                            + ".png");
        const QImage icon(path);
        ASSERT_FALSE(icon.isNull()) << path.toStdString();
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel()) << size;
        if (const auto shown = window_icons.find(size); shown != window_icons.end()) {
            EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32),
                      QImage(QString::fromUtf8(shown->second)).convertToFormat(QImage::Format_ARGB32))
                << size;
        }
    }

    const QString metainfo = Installed_Path("share/metainfo/" + App_Id + ".metainfo.xml");
    const QString metadata = QString::fromUtf8(Read_All(metainfo));
    EXPECT_TRUE(metadata.contains("<id>" + App_Id + "</id>"));
    EXPECT_TRUE(metadata.contains(">" + App_Id + ".desktop</launchable>"));
    EXPECT_TRUE(metadata.contains("<binary>quarvel</binary>"));
    EXPECT_TRUE(metadata.contains("<project_license>GPL-3.0-or-later</project_license>"));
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

// The last quoted string of xprop's WM_CLASS line: the window's class.
QString Window_Class(unsigned long window)
{
    const QString line = Run_Program("xprop", {"-id", QString::number(window), "WM_CLASS"}).output.trimmed();
    return line.section('"', -2, -2);
}

// Run as root, as the tests are in CI: root may write anywhere, and still the
// installed program writes nothing under its prefix.
TEST_F(Installed, FirstStartMakesTheUsersSkinsAndWritesNothingUnderThePrefix)
{
    for (const char *tool : {"xdotool", "xprop"})
        ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty())
            << tool << " is missing (tools/install-deps.sh installs it)";
    const test_support::Tree_State prefix_before = test_support::Snapshot(prefix.toStdString());
    const Scratch_Dir home;
    const QString user_skins = QString::fromStdString(home.Path("data/Quarvel/Skins"));

    // Started from another directory; its settings and skins go where the
    // XDG variables say.
    QProcess program;
    ASSERT_TRUE(test_support::Start_From(program, Installed_Path("bin/quarvel"),
                                         QString::fromStdString(home.Path())));
    const unsigned long window = test_support::Wait_For_Window(program, "Korvex Skins Mixer");
    ASSERT_NE(window, 0u) << "no window appeared";
    EXPECT_EQ(Window_Class(window),
              Desktop_Entry(Installed_Path("share/applications/" + App_Id + ".desktop")).at("StartupWMClass"));

    // The samples were copied, and a new skin saved there lands there.
    const QStringList samples = QDir(Sample_Skins()).entryList(QDir::Files);
    EXPECT_EQ(QDir(user_skins).entryList(QDir::Files).join(' ').toStdString(), samples.join(' ').toStdString());
    for (const QString &name : samples)
        EXPECT_TRUE(Read_All(user_skins + '/' + name) == Read_All(Sample_Skins() + '/' + name))
            << name.toStdString();
    const std::string saved = test_support::Save_New_Skin(program.processId(), window, "Mixed_Here");
    EXPECT_TRUE(saved.empty()) << saved;
    EXPECT_TRUE(test_support::Wait_Until([&] { return QFileInfo(user_skins + "/Mixed_Here.msk").isFile(); }, 15000))
        << "no new skin was written";

    ASSERT_TRUE(Send_Close_Request(std::getenv("DISPLAY"), window));
    ASSERT_TRUE(program.waitForFinished(10000));

    const auto stored = settings::Read_Settings(home.Path("config/Quarvel/quarvel.ini"));
    ASSERT_TRUE(stored) << "no settings in the user's configuration directory";
    EXPECT_EQ(stored->directory, user_skins.toStdString());
    EXPECT_EQ(stored->language, lang::Language::French);
    const std::vector<std::string> changes =
        test_support::Changes_Between(prefix_before, test_support::Snapshot(prefix.toStdString()));
    EXPECT_TRUE(changes.empty()) << changes.front();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(home.Path("quarvel.ini"))));
}

} // namespace
