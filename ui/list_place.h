#pragma once
#include <optional>

class QListView;

namespace ui {

// Where a list's selected row shows in its view, kept while the list is
// filled afresh: the row selected afterwards (the same skin, or the one now
// at its place) shows as far below the top row as the old one did, whatever
// rows came or went around it.
class List_Place
{
public:
    // Before the list changes.
    void Remember(const QListView *list);
    // Once its selection is set again. A list that had no selection scrolls
    // as the view does by itself.
    void Restore(QListView *list) const;

private:
    std::optional<int> rows_below_top_;
};

} // namespace ui
