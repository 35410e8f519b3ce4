#pragma once
// The window's lists as a test reads and clicks them, the way a user sees
// them. The controls themselves a test reaches through the window's form
// (ui::Skinner::Form(), ui_skinner.h), under their object names.
#include <QListView>
#include <QString>
#include <QStringList>

#include "ui/widgets/drive_picker.h"

namespace test_support {

// A list's selected row (-1: none), its row count and its shown items.
int Row(const QListView *list);
int Count(const QListView *list);
QString Item(const QListView *list, int row);
QStringList Items(const QListView *list);
// Selects a row the way the keyboard does.
void Select_Row(QListView *list, int row);
// A real click on an item, as the user makes it.
void Click_Item(QListView *list, int row);

// The paths of a drive picker's places, in its order.
QStringList Drives(const ui::Drive_Picker &picker);

} // namespace test_support
