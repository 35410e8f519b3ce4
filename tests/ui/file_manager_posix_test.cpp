// "Show in folder" on Linux: the freedesktop file manager's ShowItems over
// the session bus when a file manager offers it, else the folder opened as
// a URL; either way the URI names the file's very bytes, also where they
// are not UTF-8.
#include <string>
#include <vector>

#include <QByteArray>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include "support/session_bus_posix.h"
#include "ui/file_manager.h"

namespace {

const QString Service = QStringLiteral("org.freedesktop.FileManager1");

// The bytes a file URI names.
std::string Bytes_Of(const QString &uri)
{
    const QByteArray encoded = uri.toLatin1();
    if (!encoded.startsWith("file://"))
        return "<not a file URI: " + encoded.toStdString() + ">";
    return QByteArray::fromPercentEncoding(encoded.mid(7)).toStdString();
}

// A file manager on the bus, as far as ShowItems goes.
class Fake_File_Manager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    std::vector<QStringList> shown;

public slots:
    void ShowItems(const QStringList &uris, const QString &) { shown.push_back(uris); }
};

// What QDesktopServices would hand to the desktop.
class Opened_Urls : public QObject
{
    Q_OBJECT
public:
    std::vector<QUrl> opened;

public slots:
    void Open(const QUrl &url) { opened.push_back(url); }
};

class File_Manager : public ::testing::Test
{
protected:
    File_Manager()
    {
        // The window's session bus, made on first use, is this private one.
        if (bus.Running())
            qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray::fromStdString(bus.Address()));
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "Open");
    }
    ~File_Manager() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    test_support::Session_Bus bus;
    Opened_Urls urls;
    const std::string folder = "/tmp/Skins \xe9t\xe9";
    const std::string file = folder + "/Caf\xe9 & 50%2.bmp";
};

// A single test: the window's session bus connection is made once for the
// process, so the two cases share one bus, first without a file manager on
// it, then with one.
TEST_F(File_Manager, SelectsTheFileWhereAFileManagerOffersItElseOpensTheFolder)
{
    if (!bus.Running())
        GTEST_SKIP() << "no D-Bus session bus could be started";

    ui::file_manager::Show(folder, file);
    ASSERT_EQ(urls.opened.size(), 1u);
    EXPECT_EQ(Bytes_Of(urls.opened[0].toString(QUrl::FullyEncoded)), folder);

    QDBusConnection other = QDBusConnection::connectToBus(QString::fromStdString(bus.Address()), "file manager");
    ASSERT_TRUE(other.isConnected());
    Fake_File_Manager manager;
    ASSERT_TRUE(other.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                     QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(other.registerService(Service));

    ui::file_manager::Show(folder, file);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !manager.shown.empty(); }, 5000));
    ASSERT_EQ(manager.shown.size(), 1u);
    ASSERT_EQ(manager.shown[0].size(), 1);
    EXPECT_EQ(Bytes_Of(manager.shown[0][0]), file);
    EXPECT_EQ(urls.opened.size(), 1u);

    ui::file_manager::Show(folder, "");
    EXPECT_EQ(urls.opened.size(), 2u);
    other.unregisterService(Service);
    QDBusConnection::disconnectFromBus("file manager");
}

} // namespace

#include "file_manager_posix_test.moc"
