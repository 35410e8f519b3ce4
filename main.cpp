#include <QApplication>

#include "ui/skinner.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Message boxes without a title of their own show the program's name.
    QApplication::setApplicationName(QStringLiteral("Quarvel"));
    Skinner window(QCoreApplication::applicationDirPath());
    window.Form_Load();
    window.show();
    return app.exec();
}
