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

std::optional<QString> Desktop_Surroundings::Ask_Text(QWidget *window, const QString &title, const QString &label,
                                                      const QString &text)
{
    bool ok = false;
    const QString typed = QInputDialog::getText(window, title, label, QLineEdit::Normal, text, &ok);
    if (!ok)
        return std::nullopt;
    return typed;
}

void Desktop_Surroundings::Show_In_Folder(const std::string &directory, const std::string &file)
{
    file_manager::Show(directory, file);
}

Desktop_Surroundings &Desktop_Surroundings::Instance()
{
    static Desktop_Surroundings surroundings;
    return surroundings;
}

} // namespace ui
