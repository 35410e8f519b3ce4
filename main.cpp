#include <QApplication>

#include "ui/skinner.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Skinner window;
    window.show();
    return app.exec();
}
