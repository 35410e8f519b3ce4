#pragma once
#include <QObject>

class QEvent;
class QWidget;

namespace ui {

// A hint that shows only while the pointer is over one control: the pointer's
// entering or moving over it shows the hint, its leaving hides it. Only that
// control is watched, so whatever else the window holds, now or later, the
// hint never stays behind when the pointer has gone.
class Hover_Hint : public QObject
{
public:
    Hover_Hint(QWidget *hint, QWidget *shown_over);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *hint_;
};

} // namespace ui
