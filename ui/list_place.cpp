#include "ui/list_place.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QListView>
#include <QPoint>

namespace ui {

void List_Place::Remember(const QListView *list)
{
    const int selected = list->currentIndex().row();
    if (selected < 0) {
        rows_below_top_.reset();
        return;
    }
    rows_below_top_ = selected - std::max(0, list->indexAt(QPoint(0, 0)).row());
}

void List_Place::Restore(QListView *list) const
{
    const int selected = list->currentIndex().row();
    if (!rows_below_top_ || selected < 0)
        return;
    const int top = std::clamp(selected - *rows_below_top_, 0, list->model()->rowCount() - 1);
    list->scrollTo(list->model()->index(top, 0), QAbstractItemView::PositionAtTop);
}

} // namespace ui
