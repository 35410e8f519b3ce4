/*
 * Watches both lists and their viewports through one event filter, which first finds the side an
 * event belongs to. A right click or a menu key then refills the one shared menu for that side's
 * skin and pops it up, while the other keys act at once. Names come from the session's selection,
 * not from the views. The session is only read here: each action ends in a signal, and the
 * receiver does the work.
 */
#include "ui/groups/skin_menu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPoint>

#include "ui/display_name.h"

namespace ui {

namespace {

using session::Side;

// The context has to match the one in the QT_TRANSLATE_NOOP marks below, or the translation is not
// found.
QString Menu_Text(const char *source)
{
    return QCoreApplication::translate("skin_menu", source);
}

// A skin's name in an entry's text, where "&" would mark the entry's key.
QString Entry_Name(const std::string &name)
{
    // "Salt & Pepper" becomes "Salt && Pepper", which the menu draws with a single "&".
    return Display_Name(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

bool Is_Right_Button(const QEvent *event)
{
    // The type is tested before the cast, since only mouse events have a button. The second press
    // of a quick pair arrives as a double click, so that type counts too.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return static_cast<const QMouseEvent *>(event)->button() == Qt::RightButton;
    default:
        return false;
    }
}

bool Is_Menu_Key(const QKeyEvent *key)
{
    // F10 needs Shift and no other modifier; the Menu key counts with any.
    return key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

} // namespace

Skin_Menu::Skin_Menu(QWidget *window, const session::Mixing_Session &session, QListView *top_list,
                     QListView *bottom_list)
    : QObject(window),
      session_(session),
      top_list_(top_list),
      bottom_list_(bottom_list),
      top_viewport_(top_list->viewport()),
      bottom_viewport_(bottom_list->viewport()),
      menu_(new QMenu(window))
{
    menu_->setObjectName(QStringLiteral("Skin_Menu"));
    // Mouse events arrive at a list's viewport and keys at the list itself, so both are watched.
    // The casts give the braced list one element type.
    for (QWidget *control :
         {static_cast<QWidget *>(top_list_), top_viewport_, static_cast<QWidget *>(bottom_list_), bottom_viewport_})
        control->installEventFilter(this);
}

bool Skin_Menu::eventFilter(QObject *watched, QEvent *event)
{
    for (Side side : {Side::Top, Side::Bottom}) {
        QListView *list = List(side);
        if (watched != list && watched != Viewport(side))
            continue;
        // The right button only opens the menu: the selection stays the
        // left button's and the keyboard's.
        if (Is_Right_Button(event))
            return true;
        // Qt sends this event apart from the button's press and release, so swallowing those above
        // does not stop the menu.
        if (event->type() == QEvent::ContextMenu) {
            const auto *asked = static_cast<const QContextMenuEvent *>(event);
            if (asked->reason() == QContextMenuEvent::Mouse)
                Open(side, asked->globalPos());
            else
                Open_From_Keyboard(side);
            return true;
        }
        // List_Key casts the event without a check of its own, so the KeyPress test must stay
        // before it. Keys it does not take return false and go on to the list, such as the arrows.
        return watched == list && event->type() == QEvent::KeyPress && List_Key(side, event);
    }
    return false;
}

// The keys of a list with the focus; the name field keeps its own.
bool Skin_Menu::List_Key(Side side, const QEvent *event)
{
    const auto *key = static_cast<const QKeyEvent *>(event);
    // With no selected skin, Delete and F2 match no branch and are left to the list; the menu keys
    // and undo need no name.
    const std::string name = Selected_Skin(side);
    if (Is_Menu_Key(key))
        Open_From_Keyboard(side);
    else if (key->matches(QKeySequence::Undo))
        emit Undo_Requested();
    else if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier && !name.empty())
        emit Trash_Requested(name);
    else if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier && !name.empty())
        emit Rename_Requested(name);
    else
        return false;
    return true;
}

void Skin_Menu::Open(Side side, const QPoint &global)
{
    // Filled at each opening, before popup, so the entries fit the selection and the undo state of
    // that moment.
    Fill(Selected_Skin(side));
    menu_->popup(global);
}

// Below the selected row, or at the list's corner without one.
void Skin_Menu::Open_From_Keyboard(Side side)
{
    QListView *list = List(side);
    // visualRect answers in viewport coordinates, hence the viewport's mapToGlobal below. An
    // invalid index gives an invalid rectangle, and the menu then opens at (0, 0) of the viewport.
    const QRect row = list->visualRect(list->currentIndex());
    const QPoint corner = row.isValid() ? row.bottomLeft() : QPoint(0, 0);
    Open(side, list->viewport()->mapToGlobal(corner));
    // popup returns at once, so the first entry can be made active after it, ready for the arrow
    // keys. There is always one, as Fill adds "Show in folder" for any name.
    menu_->setActiveAction(menu_->actions().value(0));
}

// The entries for the skin `name` ("": none). Each action takes the name
// with it: what the menu named is what it acts on.
void Skin_Menu::Fill(const std::string &name)
{
    // Deletes the menu's earlier actions, and with them the names they had captured.
    menu_->clear();
    if (!name.empty()) {
        QAction *trash = menu_->addAction(Menu_Text(QT_TRANSLATE_NOOP("skin_menu", "Move to the trash")), this,
                                          [this, name] { emit Trash_Requested(name); });
        trash->setShortcut(QKeySequence(Qt::Key_Delete));
        QAction *rename = menu_->addAction(Menu_Text(QT_TRANSLATE_NOOP("skin_menu", "Rename…")), this,
                                           [this, name] { emit Rename_Requested(name); });
        rename->setShortcut(QKeySequence(Qt::Key_F2));
    }
    menu_->addAction(Menu_Text(QT_TRANSLATE_NOOP("skin_menu", "Show in folder")), this,
                     [this, name] { emit Show_In_Folder_Requested(name); });
    menu_->addSeparator();
    menu_->addAction(Menu_Text(QT_TRANSLATE_NOOP("skin_menu", "Import skins…")), this,
                     [this] { emit Import_Requested(); });
    // The name is put in after the translation, so the text looked up is the same for every skin.
    if (!name.empty())
        menu_->addAction(Menu_Text(QT_TRANSLATE_NOOP("skin_menu", "Share “%1” as archive…")).arg(Entry_Name(name)),
                         this, [this, name] { emit Share_Requested(name); });
    // A null pointer means nothing can be undone, and the separator is then left out with the
    // entry.
    if (const session::Undoable_Tidy *undoable = session_.Undoable()) {
        menu_->addSeparator();
        const QString undo = undoable->kind == session::Undoable_Tidy::Kind::Trash
                               ? Menu_Text(QT_TRANSLATE_NOOP("skin_menu", "Undo move to the trash"))
                               : Menu_Text(QT_TRANSLATE_NOOP("skin_menu", "Undo rename"));
        // Carries no name or kind: what is undone is settled by the receiver when the entry is
        // chosen.
        QAction *action = menu_->addAction(undo, this, [this] { emit Undo_Requested(); });
        action->setShortcut(QKeySequence::Undo);
    }
    // The shortcuts are the lists' own keys, shown here to be learnt.
    for (QAction *action : menu_->actions())
        action->setShortcutContext(Qt::WidgetShortcut);
}

std::string Skin_Menu::Selected_Skin(Side side) const
{
    // Selected gives the side's place in the session, and Item turns that into the skin's name;
    // callers test for "" before acting on a skin.
    return session_.Item(session_.Selected(side));
}

QListView *Skin_Menu::List(Side side) const
{
    return side == Side::Top ? top_list_ : bottom_list_;
}

QWidget *Skin_Menu::Viewport(Side side) const
{
    return side == Side::Top ? top_viewport_ : bottom_viewport_;
}

} // namespace ui
