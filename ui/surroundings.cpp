/*
 * Answers the window's questions with the real desktop. Message boxes, the read-only check and the
 * file manager are handed straight to their own modules; only the text prompt is put together
 * here.
 */
#include "ui/surroundings.h"

#include <QInputDialog>
#include <QLineEdit>

#include "files/directories.h"
#include "ui/file_manager.h"

namespace ui {

QMessageBox::StandardButton Desktop_Surroundings::Show_Message(QWidget *window, const message_boxes::Box &box)
{
    return message_boxes::Show(window, box);
}

bool Desktop_Surroundings::Is_Read_Only_Directory(const std::string &directory)
{
    return files::Is_Read_Only_Directory(directory);
}

// The text comes selected, so that typing replaces it and the arrow keys
// keep it to be edited.
std::optional<QString> Desktop_Surroundings::Ask_Text(QWidget *window, const QString &title, const QString &label,
                                                      const QString &text)
{
    QInputDialog dialog(window);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(text);
    if (QLineEdit *field = dialog.findChild<QLineEdit *>())
        field->selectAll();
    // Cancelling gives nullopt, while accepting a cleared field gives an empty string, so a caller
    // can tell the two apart.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void Desktop_Surroundings::Show_In_Folder(const std::string &directory, const std::string &file)
{
    file_manager::Show(directory, file);
}

Desktop_Surroundings &Desktop_Surroundings::Instance()
{
    // Built at the first call and kept until the program ends.
    static Desktop_Surroundings surroundings;
    return surroundings;
}

} // namespace ui
