/*
 * Takes a skin's name through the questions, one session call and, where there is something to
 * say, a closing message. Trash, Rename and Undo hand the session's result to Report, while Ask
 * shows questions and reports alike through the surroundings. No state is kept between calls, so
 * what can be undone is asked of the session each time.
 */
#include "ui/skin_tidying.h"

#include <optional>

#include <QString>
#include <QWidget>

#include "session/skin_names.h"
#include "ui/display_name.h"
#include "ui/surroundings.h"

namespace ui {

namespace {

using Action = tidy_messages::Action;
using Outcome = session::Tidy_Result::Outcome;

} // namespace

// The window owns this object as its QObject parent; the session and surroundings are only
// borrowed and must outlive it.
Skin_Tidying::Skin_Tidying(QWidget *window, session::Mixing_Session &session, Surroundings &surroundings)
    : QObject(window), window_(window), session_(session), surroundings_(surroundings)
{
}

void Skin_Tidying::Trash(const std::string &name)
{
    if (Ask(tidy_messages::Trash_Question(name)) != QMessageBox::Yes)
        return;
    const session::Tidy_Result trashed = session_.Trash_Skin(name);
    // Only No_Trash leads on to deletion; any other outcome, failures included, is reported and
    // ends here.
    if (trashed.outcome != Outcome::No_Trash) {
        Report(Action::Trash, name, trashed);
        return;
    }
    // The second question appears only after a Yes to the first.
    if (Ask(tidy_messages::No_Trash_Question(name)) != QMessageBox::Yes
        || Ask(tidy_messages::Delete_Question(name)) != QMessageBox::Yes)
        return;
    Report(Action::Delete_For_Good, name, session_.Delete_Skin_For_Good(name));
}

void Skin_Tidying::Rename(const std::string &name)
{
    const std::optional<QString> typed = surroundings_.Ask_Text(window_, tidy_messages::Rename_Title(),
                                                                tidy_messages::Rename_Label(name),
                                                                Display_Name(name));
    // The old name given back as it shows: nothing to do, also for a name
    // whose bytes are not UTF-8, which shows otherwise than it is spelt.
    if (!typed || QString::fromStdString(session::Typed_Skin_Name(typed->toStdString())) == Display_Name(name))
        return;
    // The session gets the text as typed, not the form made for the comparison above.
    Report(Action::Rename, name, session_.Rename_Skin(name, typed->toStdString()));
}

void Skin_Tidying::Undo()
{
    const session::Undoable_Tidy *undoable = session_.Undoable();
    if (!undoable)
        return;
    // Copied first, because the undo may change the record that the pointer refers to.
    const std::string name = undoable->name;
    Report(Action::Undo, name, session_.Undo_Tidy());
}

void Skin_Tidying::Show_In_Folder(const std::string &name)
{
    const std::string &directory = session_.Directory();
    surroundings_.Show_In_Folder(directory,
                                 name.empty() ? std::string() : session::Pictures_Of(directory, name).bottom);
}

QMessageBox::StandardButton Skin_Tidying::Ask(const message_boxes::Box &box)
{
    return surroundings_.Show_Message(window_, box);
}

void Skin_Tidying::Report(Action action, const std::string &name, const session::Tidy_Result &result)
{
    if (const auto box = tidy_messages::Report(action, name, result))
        Ask(*box);
}

} // namespace ui
