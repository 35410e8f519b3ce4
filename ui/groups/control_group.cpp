#include "ui/groups/control_group.h"

#include <algorithm>

#include <QString>
#include <QWidget>

#include "ui/language_text.h"

namespace ui {

Control_Group::Control_Group(QWidget *window) : QObject(window) {}

void Control_Group::Show_Language(lang::Language language)
{
    for (const lang::Text_Row &row : lang::Texts()) {
        const auto built = std::find_if(built_.begin(), built_.end(),
                                        [&row](const auto &control) { return control.first == row.target; });
        if (built == built_.end())
            continue;
        QWidget *control = built->second;
        const QString shown = Language_Text(lang::Text_In(row, language));
        switch (row.kind) {
        case lang::Target_Kind::Caption:
            layout::Set_Caption(control, shown);
            break;
        case lang::Target_Kind::Accessible_Name:
            control->setAccessibleName(shown);
            break;
        case lang::Target_Kind::Accessible_Description:
            control->setAccessibleDescription(shown);
            break;
        }
    }
}

} // namespace ui
