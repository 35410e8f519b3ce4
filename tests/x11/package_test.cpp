// The Debian package, made by cpack from the build tree: its fields and its
// contents as dpkg-deb reads them, then the package unpacked into a
// temporary root, where both programs run from where the package put them.
#include <cstdlib>
#include <memory>
#include <set>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/close_request.h"
#include "support/command_run.h"
#include "support/xdotool.h"

namespace {

using test_support::Command_Result;
using test_support::Run_Program;

const QString App_Id = QStringLiteral("io.github.quarvel.Quarvel");
const QStringList Sample_Skins = {"Classic", "Forest", "Ivory", "Ocean", "Sunset"};

class Package : public ::testing::Test
{
protected:
    // Making the package takes a while: once for the whole suite.
    static void SetUpTestSuite()
    {
        work = std::make_unique<QTemporaryDir>();
        const char *exe = std::getenv("QUARVEL_EXE");
        const QString cpack = QStandardPaths::findExecutable(QStringLiteral("cpack"));
        dpkg_deb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
        if (!exe || cpack.isEmpty() || dpkg_deb.isEmpty() || !work->isValid()) {
            failure = "QUARVEL_EXE, cpack or dpkg-deb is missing (tools/install-deps.sh installs dpkg-dev)";
            return;
        }
        // The program is built at the top of the build tree, beside CPack's configuration.
        const QString build = QFileInfo(QString::fromLocal8Bit(exe)).absolutePath();
        const QString output = work->filePath("out");
        const Command_Result made = Run_Program(
            cpack, {"-G", "DEB", "--config", build + "/CPackConfig.cmake", "-B", output}, 300000);
        const QStringList packages = QDir(output).entryList({"*.deb"}, QDir::Files);
        if (!made.finished || made.exit_code != 0 || packages.size() != 1) {
            failure = "cpack did not make one package:\n" + made.output;
            return;
        }
        deb = output + '/' + packages.first();
        root = work->filePath("root");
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

    static inline std::unique_ptr<QTemporaryDir> work;
    static inline QString dpkg_deb, deb, root, failure;
};

TEST_F(Package, HoldsItsFields)
{
    EXPECT_EQ(Field("Package"), "quarvel");
    EXPECT_EQ(Field("Version"), QUARVEL_VERSION "-1");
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
    EXPECT_EQ(Field("Recommends"), "fonts-liberation2");
}

TEST_F(Package, HoldsBothProgramsTheSkinsAndTheDesktopFiles)
{
    const Command_Result listing = Run_Program(dpkg_deb, {"--contents", deb});
    ASSERT_TRUE(listing.finished && listing.exit_code == 0) << listing.output.toStdString();
    // Each line: mode, owner, size, date, time, path (and " -> target" for a link).
    std::set<QString> entries;
    for (const QString &line : listing.output.split('\n', Qt::SkipEmptyParts))
        entries.insert(line.section(' ', 5, -1, QString::SectionSkipEmpty));

    QStringList expected = {"./usr/bin/quarvel -> ../lib/quarvel/quarvel",
                            "./usr/bin/quarvel-mix",
                            "./usr/lib/quarvel/quarvel",
                            "./usr/share/applications/" + App_Id + ".desktop",
                            "./usr/share/metainfo/" + App_Id + ".metainfo.xml",
                            "./usr/share/man/man1/quarvel-mix.1.gz"};
    for (const QString &skin : Sample_Skins) {
        for (const char *suffix : {"1.bmp", "2.bmp", "3.bmp", ".ini", ".msk"})
            expected << "./usr/lib/quarvel/Skins/" + skin + suffix;
    }
    for (int size : {16, 24, 32, 48})
        expected << QStringLiteral("./usr/share/icons/hicolor/%1x%1/apps/").arg(size) + App_Id + ".png";
    for (const QString &path : expected)
        EXPECT_EQ(entries.count(path), 1u) << path.toStdString() << " is not in the package";
    // Nothing of the build tree or its tests came along.
    for (const QString &entry : entries)
        EXPECT_TRUE(entry.startsWith("./usr/")) << entry.toStdString();
}

TEST_F(Package, UnpackedMixerListsThePackagedSkins)
{
    const Command_Result listing
        = Run_Program(root + "/usr/bin/quarvel-mix", {"list", root + "/usr/lib/quarvel/Skins"});
    EXPECT_TRUE(listing.finished && listing.exit_code == 0) << listing.exit_code;
    EXPECT_EQ(listing.output, Sample_Skins.join('\n') + '\n');
}

TEST_F(Package, UnpackedProgramShowsItsWindow)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty())
        << "xdotool is missing (tools/install-deps.sh installs it)";
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    QProcess program;
    ASSERT_TRUE(test_support::Start_From(program, root + "/usr/bin/quarvel", elsewhere.path()));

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

} // namespace
