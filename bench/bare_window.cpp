// The baseline of the start-up benchmark: an empty Qt window with the title
// and inner size of the real window at full height, shown at once.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Korvex Skins Mixer"));
    window.setFixedSize(719, 642);
    window.show();
    return app.exec();
}
