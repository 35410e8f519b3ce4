// The Windows downloads as a Windows packager checks them before shipping:
// the zip holds what its read-me lists, and every program in them (the
// portable and the installed Quarvel.exe, quarvel-mix.exe, the setup) is a
// 64-bit Windows program that carries its version information and its icon
// and imports nothing but Windows' own libraries, so it runs on any Windows
// without anything installed beside it. tools/windows.sh runs it after cpack,
// naming what to check:
//   QUARVEL_WINDOWS_ZIP            Quarvel-<version>-windows-x64.zip
//   QUARVEL_WINDOWS_SETUP          Quarvel-<version>-windows-x64-setup.exe
//   QUARVEL_WINDOWS_INSTALLED_EXE  the Quarvel.exe built for the installer
#include <cstdlib>
#include <memory>
#include <set>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "project/facts.h"
#include "support/command_run_posix.h"
#include "support/qt_printers.h"
#include "support/sample_skin_files.h"
#include "support/scratch_dir.h"

namespace {

using test_support::Command_Result;
using test_support::Run_Program;
using test_support::Scratch_Dir;

QString Environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? QString::fromLocal8Bit(value) : QString();
}

// The libraries every Windows (10 and later, as Qt 6 asks) has in its system
// folder, in lower case: Windows' names of files are the same in any case. A
// program that imports only these, and Windows' API sets of its core
// (api-ms-win-core-*, which the system's loader maps onto its own
// libraries), needs no DLL beside it: no Qt, no mingw runtime.
const std::set<QString> Windows_Libraries = {
    "advapi32.dll", "authz.dll",   "comctl32.dll", "comdlg32.dll", "d3d9.dll",     "d3d11.dll",   "dwmapi.dll",
    "dwrite.dll",   "dxgi.dll",    "gdi32.dll",    "imm32.dll",    "kernel32.dll", "mpr.dll",     "msvcrt.dll",
    "netapi32.dll", "ole32.dll",   "oleaut32.dll", "shcore.dll",   "shell32.dll",  "shlwapi.dll", "user32.dll",
    "userenv.dll",  "uxtheme.dll", "version.dll",  "winmm.dll",    "ws2_32.dll",   "wtsapi32.dll"};

bool Is_Windows_Own(const QString &library)
{
    const QString name = library.toLower();
    return Windows_Libraries.count(name) == 1 || name.startsWith(QLatin1String("api-ms-win-core-"));
}

class Windows_Downloads : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        zip = Environment("QUARVEL_WINDOWS_ZIP");
        setup = Environment("QUARVEL_WINDOWS_SETUP");
        installed_exe = Environment("QUARVEL_WINDOWS_INSTALLED_EXE");
        objdump = QStandardPaths::findExecutable("x86_64-w64-mingw32-objdump");
        windres = QStandardPaths::findExecutable("x86_64-w64-mingw32-windres");
        if (zip.isEmpty() || setup.isEmpty() || installed_exe.isEmpty())
            return;
        unpacked = std::make_unique<Scratch_Dir>();
        const Command_Result unzip = Run_Program("unzip",
                                                 {"-q", zip, "-d", QString::fromStdString(unpacked->Path())});
        if (!unzip.finished || unzip.exit_code != 0)
            failure = "unzip failed:\n" + unzip.output;
    }
    static void TearDownTestSuite() { unpacked.reset(); }

    void SetUp() override
    {
        if (zip.isEmpty() || setup.isEmpty() || installed_exe.isEmpty())
            GTEST_SKIP() << "runs with the Windows build's packages: tools/windows.sh names them";
        ASSERT_FALSE(objdump.isEmpty() || windres.isEmpty()) << "mingw-w64's binutils are missing";
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    static QString Unpacked(const QString &name) { return QString::fromStdString(unpacked->Path()) + '/' + name; }
    // Every program of the downloads.
    static QStringList Programs()
    {
        return {Unpacked("Quarvel.exe"), Unpacked("quarvel-mix.exe"), installed_exe, setup};
    }

    static inline QString zip, setup, installed_exe, objdump, windres, failure;
    static inline std::unique_ptr<Scratch_Dir> unpacked;
};

// The names the read-me's "Files" list gives, one a line, up to the blank
// line that ends the list; a name ending in "\" is a folder.
QStringList Listed_In_Read_Me(const QString &read_me)
{
    QFile file(read_me);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    QStringList names;
    const qsizetype start = lines.indexOf(QStringLiteral("Files"));
    for (qsizetype i = start + 1; start >= 0 && i < lines.size() && lines[i].startsWith(' '); ++i)
        names << lines[i].section(' ', 0, 0, QString::SectionSkipEmpty);
    return names;
}

TEST_F(Windows_Downloads, ZipHoldsWhatItsReadMeLists)
{
    const Command_Result listing = Run_Program("unzip", {"-Z1", zip});
    ASSERT_TRUE(listing.finished && listing.exit_code == 0) << listing.output.toStdString();
    std::set<QString> entries;
    for (const QString &entry : listing.output.split('\n', Qt::SkipEmptyParts))
        entries.insert(entry);

    std::set<QString> expected;
    const QStringList listed = Listed_In_Read_Me(Unpacked("README.txt"));
    ASSERT_FALSE(listed.isEmpty()) << "the read-me lists no files";
    for (const QString &name : listed) {
        if (!name.endsWith('\\')) {
            expected.insert(name);
            continue;
        }
        EXPECT_EQ(name, "Skins\\") << "the one folder is the sample skins";
        expected.insert("Skins/");
        const std::set<QString> sample_files = test_support::Sample_Skin_Files(QStringLiteral("Skins"));
        expected.insert(sample_files.begin(), sample_files.end());
    }
    EXPECT_EQ(entries, expected);
    // Unpacked, the portable program finds its samples beside itself.
    EXPECT_TRUE(QFileInfo(Unpacked("Skins/Classic1.bmp")).isFile());
}

TEST_F(Windows_Downloads, TextsAreWindowsTextWithTheVersion)
{
    for (const char *name : {"README.txt", "LICENSE.txt"}) {
        SCOPED_TRACE(name);
        QFile file(Unpacked(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        EXPECT_EQ(text.count('\n'), text.count("\r\n")) << "every line ends with CR LF";
    }
    QFile read_me(Unpacked("README.txt"));
    ASSERT_TRUE(read_me.open(QIODevice::ReadOnly));
    const QByteArray text = read_me.readAll();
    EXPECT_TRUE(text.contains(QByteArray("Quarvel-") + project::Version + "-windows-x64-setup.exe"));
    EXPECT_TRUE(text.contains("not signed"));
}

TEST_F(Windows_Downloads, ProgramsAre64BitAndImportOnlyWindowsOwnLibraries)
{
    for (const QString &program : Programs()) {
        SCOPED_TRACE(program.toStdString());
        const Command_Result headers = Run_Program(objdump, {"-p", program});
        ASSERT_TRUE(headers.finished && headers.exit_code == 0) << headers.output.toStdString();
        EXPECT_TRUE(headers.output.contains("file format pei-x86-64"));
        static const QRegularExpression dll_line(QStringLiteral("DLL Name: (\\S+)"));
        QStringList imported;
        for (auto match = dll_line.globalMatch(headers.output); match.hasNext();)
            imported << match.next().captured(1);
        EXPECT_TRUE(imported.contains("KERNEL32.dll")) << imported.join(' ').toStdString();
        for (const QString &library : imported)
            EXPECT_TRUE(Is_Windows_Own(library)) << library.toStdString() << " is not Windows' own";
    }
}

TEST_F(Windows_Downloads, ProgramsCarryTheirVersionAndIcon)
{
    const QString version = QString::fromUtf8(project::Version);
    QString numbers = version;
    numbers.replace('.', QStringLiteral(", "));
    for (const QString &program : Programs()) {
        SCOPED_TRACE(program.toStdString());
        const Command_Result resources = Run_Program(windres, {"-J", "coff", "-O", "rc", "-i", program});
        ASSERT_TRUE(resources.finished && resources.exit_code == 0) << resources.output.left(2000).toStdString();
        const QString &rc = resources.output;
        EXPECT_TRUE(rc.contains("RT_GROUP_ICON")) << "no icon";
        EXPECT_TRUE(rc.contains(" FILEVERSION " + numbers + ", 0")) << "no numeric version";
        EXPECT_TRUE(rc.contains("VALUE \"FileVersion\", \"" + version + "\""));
        EXPECT_TRUE(rc.contains("VALUE \"ProductVersion\", \"" + version + "\""));
        EXPECT_TRUE(rc.contains("VALUE \"CompanyName\", \"Quarvel\""));
    }
}

} // namespace
