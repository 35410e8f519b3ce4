#include "ui/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace message_boxes {
namespace {

constexpr int Buttons_Mask = 0x7;
constexpr int Icon_Mask = 0x70;
constexpr int Default_Mask = 0x300;

QMessageBox::Icon Icon_Of(int style)
{
    switch (style & Icon_Mask) {
    case Question:
        return QMessageBox::Question;
    case Exclamation:
        return QMessageBox::Warning;
    default:
        return QMessageBox::NoIcon;
    }
}

bool Asks_Yes_No(int style)
{
    return (style & Buttons_Mask) == Yes_No;
}

} // namespace

int Show(QWidget *parent, const QString &prompt, const QString &title, int style)
{
    const bool yes_no = Asks_Yes_No(style);
    QMessageBox box(Icon_Of(style), title.isEmpty() ? QApplication::applicationName() : title,
                    prompt, yes_no ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    if (yes_no)
        box.setDefaultButton((style & Default_Mask) == Second_Default ? QMessageBox::No
                                                                        : QMessageBox::Yes);
    box.exec();
    if (!yes_no)
        return Answer_Ok;
    return box.clickedButton() == box.button(QMessageBox::Yes) ? Answer_Yes : Answer_No;
}

} // namespace message_boxes

} // namespace ui
