#include "ui/hover_hint.h"

#include <algorithm>

#include <QEvent>
#include <QWidget>

namespace ui {

Hover_Hint::Hover_Hint(QWidget *hint, QWidget *shown_over, std::initializer_list<QWidget *> hidden_over,
                       QWidget *hidden_by_drop)
    : QObject(hint), hint_(hint), shown_over_(shown_over), hidden_over_(hidden_over.begin(), hidden_over.end()),
      hidden_by_drop_(hidden_by_drop)
{
    Watch_Movements(shown_over);
    for (QWidget *surface : hidden_over)
        Watch_Movements(surface);
    hidden_by_drop->installEventFilter(this);
}

void Hover_Hint::Watch_Movements(QWidget *surface)
{
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
}

bool Hover_Hint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == shown_over_)
            hint_->show();
        else if (std::find(hidden_over_.begin(), hidden_over_.end(), watched) != hidden_over_.end())
            hint_->hide();
    } else if (event->type() == QEvent::Drop && watched == hidden_by_drop_) {
        hint_->hide();
    }
    return false;
}

} // namespace ui
