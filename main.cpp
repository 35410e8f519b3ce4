#include <QApplication>

#include "ui/skinner.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Message boxes without a title of their own show the program's name.
    QApplication::setApplicationName(QStringLiteral("Quarvel"));
    // Ties the window to its menu entry (and so its icon) on desktops that ask.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quarvel.Quarvel"));
    Skinner window(QCoreApplication::applicationDirPath());
    window.Load();
    window.show();
    return app.exec();
}
