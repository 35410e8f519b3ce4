#include "ui/controls.h"

#include <QLineEdit>
#include <QListView>
#include <QRadioButton>

#include "ui/widgets/command_button.h"
#include "ui/widgets/directory_picker.h"
#include "ui/widgets/drive_picker.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"

namespace ui {

QWidget *Window_Controls::Widget(controls::Control_Id id) const
{
    switch (id) {
#define QUARVEL_CONTROL_WIDGET(name)                                                                                   \
    case controls::Control_Id::name:                                                                                   \
        return name;
        QUARVEL_CONTROL_IDS(QUARVEL_CONTROL_WIDGET)
#undef QUARVEL_CONTROL_WIDGET
    }
    return nullptr;
}

} // namespace ui
