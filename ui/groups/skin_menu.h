#pragma once
#include <string>

#include <QObject>

#include "session/mixing_session.h"

class QEvent;
class QListView;
class QMenu;
class QPoint;
class QWidget;

namespace ui {

// The context menu of the two skin lists, and the keys that tidy a list's
// selected skin: the menu opens on a right click (which leaves the selection
// as it is), the Menu key or Shift+F10; Delete moves the skin to the trash,
// F2 renames it and Ctrl+Z undoes the last trash or rename. The menu names
// the skin and offers what fits it; on a list with no selected skin, only
// what needs none. The actions themselves are asked for by signals.
class Skin_Menu : public QObject
{
    Q_OBJECT
public:
    Skin_Menu(QWidget *window, const session::Mixing_Session &session, QListView *top_list, QListView *bottom_list);

    // The menu, shown or not (for the suites).
    QMenu *Menu() const { return menu_; }

signals:
    void Trash_Requested(const std::string &name);
    void Rename_Requested(const std::string &name);
    // "" for a list without a selected skin: the folder alone.
    void Show_In_Folder_Requested(const std::string &name);
    void Undo_Requested();
    void Import_Requested();
    void Share_Requested(const std::string &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool List_Key(session::Side side, const QEvent *event);
    void Open(session::Side side, const QPoint &global);
    void Open_From_Keyboard(session::Side side);
    void Fill(const std::string &name);
    // The list's selected skin; "" when it has none.
    std::string Selected_Skin(session::Side side) const;
    QListView *List(session::Side side) const;
    QWidget *Viewport(session::Side side) const;

    const session::Mixing_Session &session_;
    QListView *top_list_;
    QListView *bottom_list_;
    // Kept, not asked of the lists: the filter also sees a list's last
    // events, as it is being destroyed.
    QWidget *top_viewport_;
    QWidget *bottom_viewport_;
    QMenu *menu_;
};

} // namespace ui
