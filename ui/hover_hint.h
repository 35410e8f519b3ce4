#pragma once
#include <initializer_list>
#include <vector>

#include <QObject>

class QEvent;
class QWidget;

namespace ui {

// A hint that shows while the pointer moves over one control and hides when
// it moves over one of the surfaces named, or when something is dropped on
// the drop surface. Moving over any other control leaves the hint as it is,
// so it may stay shown after the pointer left its control: only a hiding
// surface hides it. One event filter watches them all; the moving surfaces
// get the pointer's movements with no button held as well.
class Hover_Hint : public QObject
{
public:
    Hover_Hint(QWidget *hint, QWidget *shown_over, std::initializer_list<QWidget *> hidden_over,
               QWidget *hidden_by_drop);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Watch_Movements(QWidget *surface);

    QWidget *hint_;
    QWidget *shown_over_;
    std::vector<QObject *> hidden_over_;
    QWidget *hidden_by_drop_;
};

} // namespace ui
