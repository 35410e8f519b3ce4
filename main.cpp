#include <QApplication>

#include "files/program_directory.h"
#include "project/facts.h"
#include "session/program_places.h"
#include "ui/faces.h"
#include "ui/skinner.h"

namespace {

// The same program is built twice (see CMakeLists.txt): for the build tree,
// where it keeps its settings and skins beside itself, and for installing,
// with the place of its sample skins under the prefix compiled in.
session::Program_Layout Built_Layout()
{
#ifdef QUARVEL_INSTALLED_SAMPLE_SKINS
    return {true, QUARVEL_INSTALLED_SAMPLE_SKINS};
#else
    return {};
#endif
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Message boxes without a title of their own show the program's name; the
    // user's directories of an installed program are named after it too.
    QApplication::setApplicationName(QStringLiteral("Quarvel"));
    ui::faces::Set_Interface_Font();
    // Ties the window to its menu entry (and so its icon) on desktops that ask.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(project::Application_Id));
    // The directory's own bytes: Qt's applicationDirPath() is empty for one
    // whose path is not UTF-8.
    ui::Skinner window(files::Program_Directory(), ui::Desktop_Surroundings::Instance(), Built_Layout());
    window.Start();
    window.show();
    return app.exec();
}
