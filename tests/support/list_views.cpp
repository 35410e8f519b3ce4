#include "support/list_views.h"

#include <QTest>

namespace test_support {

int Row(const QListView *list)
{
    return list->currentIndex().row();
}

int Count(const QListView *list)
{
    return list->model() ? list->model()->rowCount() : 0;
}

QString Item(const QListView *list, int row)
{
    return list->model()->index(row, 0).data().toString();
}

QStringList Items(const QListView *list)
{
    QStringList items;
    for (int row = 0; row < Count(list); ++row)
        items.append(Item(list, row));
    return items;
}

void Select_Row(QListView *list, int row)
{
    list->setCurrentIndex(list->model()->index(row, 0));
}

void Click_Item(QListView *list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
}

QStringList Drives(const ui::Drive_Picker &picker)
{
    QStringList paths;
    for (int row = 0; row < picker.count(); ++row)
        paths << picker.itemData(row).toString();
    return paths;
}

} // namespace test_support
