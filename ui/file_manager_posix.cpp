#include "ui/file_manager.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFile>
#include <QStringList>
#include <QUrl>

namespace ui {

namespace file_manager {

namespace {

const QString Service = QStringLiteral("org.freedesktop.FileManager1");

// Qt decodes a file name's bytes by the locale and encodes them back the
// same way, so the URL names the very file even when its name is not UTF-8.
QUrl Url_Of(const std::string &path)
{
    return QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path)));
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
    call << QStringList{Url_Of(file).toString()} << QString();
    return bus.send(call);
}

} // namespace

void Show(const std::string &directory, const std::string &file)
{
    if (!file.empty() && Show_Item(file))
        return;
    QDesktopServices::openUrl(Url_Of(directory));
}

} // namespace file_manager

} // namespace ui
