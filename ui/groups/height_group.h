#pragma once
#include <QObject>

class QRadioButton;
class QWidget;

namespace Ui {
class Skinner;
}

namespace ui {

// The choice of the window's height: the framed options, full and short,
// and Alt+Y, which switches the height wherever the focus is.
class Height_Group : public QObject
{
    Q_OBJECT
public:
    Height_Group(const Ui::Skinner &form, QWidget *window);

    // Selects the option of that height.
    void Show_Height(bool short_height);

signals:
    // An option was selected, by the user or by code.
    void Height_Chosen(bool short_height);
    // Alt+Y.
    void Switch_Requested();

private:
    QRadioButton *full_height_option_;
    QRadioButton *short_height_option_;
};

} // namespace ui
