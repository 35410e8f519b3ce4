#include "ui/message_boxes.h"

#include <QApplication>

namespace ui {

namespace message_boxes {

Box Question(const QString &title, const QString &text)
{
    return {QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QString()};
}

Box Warning(const QString &text)
{
    return {QMessageBox::Warning, QString(), text, QMessageBox::Ok, QMessageBox::NoButton, QString()};
}

QMessageBox::StandardButton Show(QWidget *parent, const Box &box)
{
    QMessageBox shown(box.icon, box.title.isEmpty() ? QApplication::applicationName() : box.title, box.text,
                      box.buttons, parent);
    shown.setTextFormat(Qt::PlainText);
    if (box.default_button != QMessageBox::NoButton)
        shown.setDefaultButton(box.default_button);
    if (!box.details.isEmpty())
        shown.setDetailedText(box.details);
    shown.exec();
    // Escape and the close button press the escape button Qt picks among the
    // buttons: No beside Yes, OK when it stands alone. A box that went away
    // otherwise answers the same.
    const QMessageBox::StandardButton pressed = shown.standardButton(shown.clickedButton());
    if (pressed != QMessageBox::NoButton)
        return pressed;
    return box.buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
}

} // namespace message_boxes

} // namespace ui
