// A second baseline of the start-up benchmark: a window of the same title and
// size holding the kinds of controls the real window holds (two list views
// over one model, a directory list and a drive box kept hidden, a text field,
// captions and a button, all in the program's face), with no data, no
// pictures and no settings. What it costs beyond the bare window is what
// showing such controls costs any program.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStringListModel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Korvex Skins Mixer"));
    window.setFixedSize(719, 642);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);

    auto *names = new QStringListModel({"Classic", "Forest", "Ivory", "Ocean", "Slate"}, &window);
    for (int i = 0; i < 2; ++i) {
        auto *list = new QListView(&window);
        list->setModel(names);
        list->setGeometry(10 + 180 * i, 10, 170, 200);
    }
    auto *directories = new QListWidget(&window);
    directories->setGeometry(400, 10, 200, 150);
    directories->hide();
    auto *drives = new QComboBox(&window);
    drives->addItem(QStringLiteral("/"));
    drives->setGeometry(400, 170, 200, 20);
    drives->hide();
    (new QLineEdit(&window))->setGeometry(10, 220, 200, 20);
    for (int i = 0; i < 12; ++i) {
        auto *caption = new QLabel(QStringLiteral("Caption %1").arg(i), &window);
        caption->setGeometry(10 + i % 4 * 150, 260 + i / 4 * 30, 140, 20);
    }
    (new QPushButton(QStringLiteral("Save"), &window))->setGeometry(10, 400, 100, 25);
    for (QWidget *control : window.findChildren<QWidget *>())
        control->setFont(font);

    window.show();
    return app.exec();
}
