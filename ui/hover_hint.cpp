#include "ui/hover_hint.h"

#include <QEvent>
#include <QWidget>

namespace ui {

// Movements count as well as the entry: a click on the control hides the
// hint, and the next movement brings it back.
Hover_Hint::Hover_Hint(QWidget *hint, QWidget *shown_over) : QObject(hint), hint_(hint)
{
    hint_->hide();
    shown_over->setMouseTracking(true);
    shown_over->installEventFilter(this);
}

bool Hover_Hint::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        hint_->show();
        break;
    case QEvent::Leave:
        hint_->hide();
        break;
    default:
        break;
    }
    return false;
}

} // namespace ui
