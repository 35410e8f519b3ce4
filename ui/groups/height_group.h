#pragma once
#include <QObject>

#include "lang/texts.h"
#include "ui/groups/group_controls.h"

class QRadioButton;
class QWidget;

namespace ui {

// The choice of the window's height: the framed options, full and short,
// and Alt+Y, which switches the height wherever the focus is. A QObject
// beside its controls: the frame is the layout's container.
class Height_Group : public QObject
{
    Q_OBJECT
public:
    explicit Height_Group(QWidget *window);

    void Show_Language(lang::Language language);
    // Selects the option of that height.
    void Show_Height(bool short_height);

signals:
    // An option was selected, by the user or by code.
    void Height_Chosen(bool short_height);
    // Alt+Y.
    void Switch_Requested();

private:
    Group_Controls controls_;
    QRadioButton *full_height_option_ = nullptr;
    QRadioButton *short_height_option_ = nullptr;
};

} // namespace ui
