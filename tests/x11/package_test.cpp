// The Debian package, made by cpack from the build tree: its fields and its
// contents as dpkg-deb reads them, checked as Debian checks a package
// (lintian, the software-centre metadata composed, the menu entry validated),
// then the package unpacked into a temporary root, where both programs run
// from where the package put them, and installed into a scratch root and
// purged from it.
#include <cstdlib>
#include <memory>
#include <set>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "project/facts.h"
#include "skins/skin_files.h"
#include "support/close_request_posix.h"
#include "support/command_run_posix.h"
#include "support/sample_skin_files.h"
#include "support/scratch_dir.h"
#include "support/xdotool_posix.h"

using test_support::Scratch_Dir;
using test_support::Send_Close_Request;

namespace {

using test_support::Command_Result;
using test_support::Run_Program;

const QString App_Id = QString::fromUtf8(project::Application_Id);

const QStringList Sample_Skins = test_support::Sorted_Sample_Skins();

class Package : public ::testing::Test
{
protected:
    // Making the package takes a while: once for the whole suite.
    static void SetUpTestSuite()
    {
        work = std::make_unique<Scratch_Dir>();
        const char *exe = std::getenv("QUARVEL_EXE");
        const QString cpack = QStandardPaths::findExecutable(QStringLiteral("cpack"));
        dpkg_deb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
        if (!exe || cpack.isEmpty() || dpkg_deb.isEmpty()) {
            failure = "QUARVEL_EXE, cpack or dpkg-deb is missing (tools/install-deps.sh installs dpkg-dev)";
            return;
        }
        // The program is built at the top of the build tree, beside CPack's configuration.
        const QString build = QFileInfo(QString::fromLocal8Bit(exe)).absolutePath();
        const QString output = QString::fromStdString(work->Path("out"));
        const Command_Result made =
            Run_Program(cpack, {"-G", "DEB", "--config", build + "/CPackConfig.cmake", "-B", output}, 300000);
        const QStringList packages = QDir(output).entryList({"*.deb"}, QDir::Files);
        if (!made.finished || made.exit_code != 0 || packages.size() != 1) {
            failure = "cpack did not make one package:\n" + made.output;
            return;
        }
        deb = output + '/' + packages.first();
        root = QString::fromStdString(work->Path("root"));
        const Command_Result unpacked = Run_Program(dpkg_deb, {"-x", deb, root});
        if (!unpacked.finished || unpacked.exit_code != 0)
            failure = "dpkg-deb -x failed:\n" + unpacked.output;
    }
    static void TearDownTestSuite() { work.reset(); }

    void SetUp() override { ASSERT_TRUE(failure.isEmpty()) << failure.toStdString(); }

    static QString Field(const QString &name)
    {
        return Run_Program(dpkg_deb, {"--field", deb, name}).output.trimmed();
    }

    static inline std::unique_ptr<Scratch_Dir> work;
    static inline QString dpkg_deb, deb, root, failure;
};

TEST_F(Package, HoldsItsFields)
{
    EXPECT_EQ(Field("Package"), "quarvel");
    EXPECT_EQ(Field("Version"), QString::fromUtf8(project::Version) + "-1");
    EXPECT_EQ(Field("Architecture"), Run_Program("dpkg", {"--print-architecture"}).output.trimmed());
    EXPECT_EQ(Field("Section"), "utils");
    EXPECT_TRUE(Field("Maintainer").contains(QRegularExpression("^[^<]+ <[^@>]+@[^>]+>$")))
        << Field("Maintainer").toStdString();
    // A summary line, then the long description, each further line indented.
    const QStringList description = Field("Description").split('\n');
    ASSERT_GE(description.size(), 3);
    EXPECT_FALSE(description.first().isEmpty());
    for (const QString &line : description.mid(1))
        EXPECT_TRUE(line.startsWith(' ')) << line.toStdString();
    // Found by dpkg-shlibdeps from the programs' libraries.
    const QString depends = Field("Depends");
    for (const char *library : {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6"})
        EXPECT_TRUE(depends.contains(QString(library) + " (>= ")) << library << " not in " << depends.toStdString();
    EXPECT_EQ(Field("Recommends"), "fonts-liberation2, qt6-translations-l10n");
}

TEST_F(Package, HoldsBothProgramsTheSkinsAndTheDesktopFiles)
{
    const Command_Result listing = Run_Program(dpkg_deb, {"--contents", deb});
    ASSERT_TRUE(listing.finished && listing.exit_code == 0) << listing.output.toStdString();
    // Each line: mode, owner, size, date, time, path (and " -> target" for a link).
    std::set<QString> entries;
    for (const QString &line : listing.output.split('\n', Qt::SkipEmptyParts))
        entries.insert(line.section(' ', 5, -1, QString::SectionSkipEmpty));

    QStringList expected = {"./usr/bin/quarvel",
                            "./usr/bin/quarvel-mix",
                            "./usr/share/applications/" + App_Id + ".desktop",
                            "./usr/share/metainfo/" + App_Id + ".metainfo.xml",
                            "./usr/share/man/man1/quarvel.1.gz",
                            "./usr/share/man/man1/quarvel-mix.1.gz",
                            "./usr/share/doc/quarvel/copyright",
                            "./usr/share/doc/quarvel/changelog.Debian.gz"};
    for (const QString &skin : Sample_Skins) {
        for (const char *suffix : skins::Skin_Suffixes)
            expected << "./usr/share/quarvel/Skins/" + skin + suffix;
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        expected << QStringLiteral("./usr/share/icons/hicolor/%1x%1/apps/").arg(size) + App_Id + ".png";
    for (const QString &path : expected)
        EXPECT_EQ(entries.count(path), 1u) << path.toStdString() << " is not in the package";
    // Nothing of the build tree or its tests came along, and nothing under
    // /usr/lib, where only libraries and the like belong.
    for (const QString &entry : entries) {
        EXPECT_TRUE(entry.startsWith("./usr/")) << entry.toStdString();
        EXPECT_FALSE(entry.startsWith("./usr/lib/")) << entry.toStdString();
    }
    // No maintainer scripts: nothing is ever written under /usr to clean up.
    const Command_Result control = Run_Program(dpkg_deb, {"--info", deb});
    for (const char *script : {"preinst", "postinst", "prerm", "postrm"})
        EXPECT_FALSE(control.output.contains(QString(" ") + script)) << script;
}

TEST_F(Package, UnpackedMixerListsThePackagedSkins)
{
    const Command_Result listing = Run_Program(root + "/usr/bin/quarvel-mix",
                                               {"list", root + "/usr/share/quarvel/Skins"});
    EXPECT_TRUE(listing.finished && listing.exit_code == 0) << listing.exit_code;
    EXPECT_EQ(listing.output, Sample_Skins.join('\n') + '\n');
}

// Starts the program from `home`, waits for its window and closes it as a
// user would.
void Show_And_Close(const QString &program_path, const Scratch_Dir &home)
{
    QProcess program;
    ASSERT_TRUE(test_support::Start_From(program, program_path, QString::fromStdString(home.Path())));
    const unsigned long window = test_support::Wait_For_Window(program, "Korvex Skins Mixer");
    EXPECT_NE(window, 0u) << "no window appeared";
    if (window) {
        EXPECT_TRUE(Send_Close_Request(std::getenv("DISPLAY"), window));
    }
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished(5000);
    }
}

TEST_F(Package, UnpackedProgramShowsItsWindow)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty())
        << "xdotool is missing (tools/install-deps.sh installs it)";
    const Scratch_Dir elsewhere;
    Show_And_Close(root + "/usr/bin/quarvel", elsewhere);
}

// Debian's own checkers, each where it is installed (tools/install-deps.sh
// installs them all).
QString Checker(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// No error and no warning from lintian (an override is only for a tag that
// does not apply, with its reason beside it in the package), and none of its
// hardening tags either, though some of those are only informational.
TEST_F(Package, PassesLintian)
{
    if (!QUARVEL_HARDENED_BUILD)
        GTEST_SKIP() << "a debugging build (the sanitizers' among them) makes no package to ship";
    const QString lintian = Checker("lintian");
    if (lintian.isEmpty())
        GTEST_SKIP() << "lintian is missing (tools/install-deps.sh installs it)";
    const Command_Result check = Run_Program(lintian, {"--display-info", "--fail-on", "error,warning", deb}, 300000);
    EXPECT_TRUE(check.finished && check.exit_code == 0) << check.output.toStdString();
    QStringList tags;
    for (const QString &line : check.output.split('\n')) {
        if (line.startsWith("E: ") || line.startsWith("W: ") || line.contains(": hardening-"))
            tags << line;
    }
    EXPECT_TRUE(tags.isEmpty()) << tags.join('\n').toStdString();
}

TEST_F(Package, ComposesIntoSoftwareCentreData)
{
    const QString appstreamcli = Checker("appstreamcli");
    if (appstreamcli.isEmpty() || !QFileInfo::exists("/usr/libexec/appstreamcli-compose"))
        GTEST_SKIP() << "appstreamcli compose is missing (tools/install-deps.sh installs appstream-compose)";
    const QString output = QString::fromStdString(work->Path("composed"));
    const Command_Result compose = Run_Program(
        appstreamcli, {"compose", "--no-net", "--no-color", "--origin=quarvel", "--result-root=" + output, root},
        300000);
    EXPECT_TRUE(compose.finished && compose.exit_code == 0) << compose.output.toStdString();
    // The component came through whole, with an icon of its own.
    const Command_Result listing = Run_Program("find", {output, "-name", "*.png"});
    EXPECT_TRUE(listing.output.contains(App_Id)) << compose.output.toStdString();
}

TEST_F(Package, HoldsAValidMenuEntry)
{
    const QString validate = Checker("desktop-file-validate");
    if (validate.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is missing (tools/install-deps.sh installs desktop-file-utils)";
    const Command_Result check = Run_Program(validate, {root + "/usr/share/applications/" + App_Id + ".desktop"});
    EXPECT_TRUE(check.finished && check.exit_code == 0 && check.output.trimmed().isEmpty())
        << check.output.toStdString();
}

// Installed with dpkg into a root of its own, both programs run from there
// (as root, in CI), and purged: nothing of the program is left under /usr.
// The machine's own packages are not touched: the scratch root has a package
// database of its own, without the dependencies, which the machine provides.
TEST_F(Package, PurgeLeavesNothingUnderUsr)
{
    const QString scratch = QString::fromStdString(work->Path("scratch"));
    for (const char *directory : {"var/lib/dpkg/info", "var/lib/dpkg/updates"})
        ASSERT_TRUE(QDir().mkpath(scratch + '/' + directory));
    QFile status(scratch + "/var/lib/dpkg/status");
    ASSERT_TRUE(status.open(QIODevice::WriteOnly));
    status.close();
    const QStringList dpkg_in_scratch = {"--root=" + scratch, "--force-depends", "--force-not-root",
                                         "--force-script-chrootless", "--log=/dev/null"};

    const Command_Result installed = Run_Program("dpkg", dpkg_in_scratch + QStringList{"--install", deb}, 120000);
    ASSERT_TRUE(installed.finished && installed.exit_code == 0) << installed.output.toStdString();
    ASSERT_TRUE(QFileInfo(scratch + "/usr/bin/quarvel").isExecutable());
    const Command_Result listing = Run_Program(scratch + "/usr/bin/quarvel-mix",
                                               {"list", scratch + "/usr/share/quarvel/Skins"});
    EXPECT_EQ(listing.output, Sample_Skins.join('\n') + '\n');
    const Scratch_Dir home;
    Show_And_Close(scratch + "/usr/bin/quarvel", home);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(home.Path("data/Quarvel/Skins/Classic2.bmp"))).isFile());

    const Command_Result purged = Run_Program("dpkg", dpkg_in_scratch + QStringList{"--purge", "quarvel"}, 120000);
    ASSERT_TRUE(purged.finished && purged.exit_code == 0) << purged.output.toStdString();
    const Command_Result left = Run_Program("find", {scratch + "/usr", "-mindepth", "1"});
    EXPECT_TRUE(left.output.trimmed().isEmpty() || left.output.contains("No such file"))
        << "left under /usr:\n"
        << left.output.toStdString();
}

} // namespace
