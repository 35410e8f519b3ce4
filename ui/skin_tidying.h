#pragma once
#include <string>

#include <QObject>

#include "session/mixing_session.h"
#include "ui/message_boxes.h"
#include "ui/tidy_messages.h"

class QWidget;

namespace ui {

class Surroundings;

// Tidying the skins folder from the window: each action asks what it must,
// lets the session do it (the session finds the skin's files afresh and
// refuses while a save or a relist is under way), and says what went wrong.
// The lists follow through the session's reports.
class Skin_Tidying : public QObject
{
    Q_OBJECT
public:
    Skin_Tidying(QWidget *window, session::Mixing_Session &session, Surroundings &surroundings);

    // After its confirmation; where the folder has no trash, deleted for
    // good after two more.
    void Trash(const std::string &name);
    // Under the name the user types, the old one given and selected.
    void Rename(const std::string &name);
    void Undo();
    // The file manager on the skins folder, with the skin's bottom picture
    // selected ("": the folder alone).
    void Show_In_Folder(const std::string &name);

private:
    QMessageBox::StandardButton Ask(const message_boxes::Box &box);
    void Report(tidy_messages::Action action, const std::string &name, const session::Tidy_Result &result);

    QWidget *window_;
    session::Mixing_Session &session_;
    Surroundings &surroundings_;
};

} // namespace ui
