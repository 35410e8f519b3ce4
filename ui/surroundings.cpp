/*
 * Forwards the window's questions to the real message boxes and file system, and hands back their
 * answers unchanged.
 */
#include "ui/surroundings.h"

#include "files/directories.h"

namespace ui {

QMessageBox::StandardButton Desktop_Surroundings::Show_Message(QWidget *window, const message_boxes::Box &box)
{
    return message_boxes::Show(window, box);
}

bool Desktop_Surroundings::Is_Read_Only_Directory(const std::string &directory)
{
    return files::Is_Read_Only_Directory(directory);
}

Desktop_Surroundings &Desktop_Surroundings::Instance()
{
    // Built on the first call; later calls return the same object.
    static Desktop_Surroundings surroundings;
    return surroundings;
}

} // namespace ui
