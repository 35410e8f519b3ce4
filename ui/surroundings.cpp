#include "ui/surroundings.h"

#include "files/directories.h"
#include "ui/message_boxes.h"

namespace ui {

int Desktop_Surroundings::Show_Message(QWidget *window, const QString &prompt, const QString &title, int style)
{
    return message_boxes::Show(window, prompt, title, style);
}

bool Desktop_Surroundings::Is_Read_Only_Directory(const std::string &directory)
{
    return files::Is_Read_Only_Directory(directory);
}

Desktop_Surroundings &Desktop_Surroundings::Instance()
{
    static Desktop_Surroundings surroundings;
    return surroundings;
}

} // namespace ui
