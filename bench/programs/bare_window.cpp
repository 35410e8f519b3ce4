// The baseline of the program start benchmark: a plain Qt window of the
// program's working size and title, started the same way, nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Korvex Skins Mixer"));
    // The program's inner area at full height: 10905 x 10100 twips outer,
    // less its nominal frame, at 15 twips per pixel.
    window.setFixedSize(719, 642);
    window.show();
    return app.exec();
}
