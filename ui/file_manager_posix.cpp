#include "ui/file_manager.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

namespace ui {

namespace file_manager {

namespace {

const QString Service = QStringLiteral("org.freedesktop.FileManager1");

// A file URI of the path's bytes, each one outside the URI's own characters
// percent-encoded, as the freedesktop specifications write file names: a
// name that is not UTF-8 keeps its bytes, which no decoding into a QString
// could promise.
QString Uri_Of(const std::string &path)
{
    return QStringLiteral("file://") + QString::fromLatin1(QByteArray::fromStdString(path).toPercentEncoding("/"));
}

// The freedesktop file manager interface, where a file manager offers it
// on the session bus: it opens the folder with the file selected.
bool Show_Item(const std::string &file)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(Service).value())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, QStringLiteral("/org/freedesktop/FileManager1"),
                                                       Service, QStringLiteral("ShowItems"));
    call << QStringList{Uri_Of(file)} << QString();
    return bus.send(call);
}

} // namespace

void Show(const std::string &directory, const std::string &file)
{
    if (!file.empty() && Show_Item(file))
        return;
    QDesktopServices::openUrl(QUrl(Uri_Of(directory)));
}

} // namespace file_manager

} // namespace ui
