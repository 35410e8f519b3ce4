#pragma once
#include <QObject>
#include <QString>

#include "ui/list_place.h"

class QAbstractButton;
class QAbstractItemModel;
class QListView;
class QWidget;

namespace ui {

class Label;

// The controls of one picker in the form.
struct Picker_Controls {
    QListView *list;
    QAbstractButton *prior_button;
    QAbstractButton *next_button;
    Label *name_label;
};

// One skin picker, the top's or the bottom's: a framed list of the
// catalogue with the chosen skin's name, and prior and next buttons.
class Picker_Group : public QObject
{
    Q_OBJECT
public:
    Picker_Group(QWidget *window, const Picker_Controls &controls, QAbstractItemModel *catalogue);

    void Show_Row(int row);
    void Show_Name(const QString &name);
    // Around a new listing of the catalogue: the chosen row shows as far
    // below the top as before.
    void Remember_Place();
    void Restore_Place();

signals:
    // The list's current row changed, by the mouse, the keyboard or code;
    // only on a real change.
    void Row_Chosen(int row);
    void Prior_Clicked();
    void Next_Clicked();

private:
    QListView *list_;
    Label *name_label_;
    List_Place place_;
};

} // namespace ui
