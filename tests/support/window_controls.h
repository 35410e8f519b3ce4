#pragma once
// The window's controls as a test reaches them: by their identities, whose
// names are the controls' object names. Also the skin lists read and
// clicked the way a user sees them.
#include <memory>

#include <QListView>
#include <QString>
#include <QStringList>

#include "controls/control_id.h"
#include "lang/texts.h"
#include "ui/layout_builder.h"
#include "ui/skinner.h"
#include "ui/widgets/drive_picker.h"

namespace test_support {

// The class of the control of an identity, as its row's kind gives it.
template <controls::Control_Id id> using Control_Class = ui::layout::Class_Of_Kind<ui::layout::Row_Of(id).kind>;

// The window's controls as found, each in a member named after its identity
// and typed by the class of its kind.
struct Window_Controls {
#define QUARVEL_CONTROL_MEMBER(name) Control_Class<controls::Control_Id::name> *name = nullptr;
    QUARVEL_CONTROL_IDS(QUARVEL_CONTROL_MEMBER)
#undef QUARVEL_CONTROL_MEMBER

    // The control of an identity.
    QWidget *Widget(controls::Control_Id id) const;
};

// Every control of `window`, found under its identity's name; a control that
// is missing or of another class stops the program.
const Window_Controls &Controls_Of(QWidget &window);
inline const Window_Controls &Controls_Of(QWidget *window)
{
    return Controls_Of(*window);
}
template <typename Window> const Window_Controls &Controls_Of(const std::unique_ptr<Window> &window)
{
    return Controls_Of(*window);
}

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

// A message of the window in the language it shows now.
QString Message_Text(const ui::Skinner &window, lang::Message message);

} // namespace test_support
