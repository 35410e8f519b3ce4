/*
 * Words the questions asked before a skin is trashed, deleted or renamed, and turns the result of
 * such an action, or of an undo, into a warning box or nothing. Report picks the message by
 * outcome and leaves failures to Failed, which joins a heading, the failing file with its reason
 * and the files left astray. The boxes are only built here; showing them is up to the caller.
 */
#include "ui/tidy_messages.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/display_name.h"
#include "ui/save_messages.h"

namespace ui {

namespace tidy_messages {

namespace {

using Outcome = session::Tidy_Result::Outcome;

const QString Confirmation_Title = QStringLiteral("Confirmation");

QString Text(const char *source)
{
    // Looked up at each call, so a text follows a change of language. The context must match the
    // one in the QT_TRANSLATE_NOOP marks, which only tag the literals: with another context the
    // lookup finds nothing and the English source shows.
    return QCoreApplication::translate("tidy_messages", source);
}

// The heading of a failure of `action` on the skin `name`.
QString Failure_Heading(Action action, const std::string &name)
{
    const QString skin = Display_Name(name);
    switch (action) {
    case Action::Trash:
        return Text(QT_TRANSLATE_NOOP("tidy_messages", "The skin “%1” could not be moved to the trash:")).arg(skin);
    case Action::Delete_For_Good:
        return Text(QT_TRANSLATE_NOOP("tidy_messages", "The skin “%1” could not be deleted:")).arg(skin);
    case Action::Rename:
        return Text(QT_TRANSLATE_NOOP("tidy_messages", "The skin “%1” could not be renamed:")).arg(skin);
    case Action::Undo:
        break;
    }
    // Reached by Undo, whose heading names no skin, so `name` goes unused for it.
    return Text(QT_TRANSLATE_NOOP("tidy_messages", "The last action could not be undone:"));
}

QString File_Names(const std::vector<std::string> &paths)
{
    QStringList names;
    for (const std::string &path : paths)
        names.append(save_messages::File_Name_Of(path));
    return names.join(QStringLiteral(", "));
}

// The files a failure left astray: in the trash, or under another name.
QString Stranded(Action action, const std::vector<std::string> &paths)
{
    // Only a deletion for good speaks of removing; the other three actions share the words about
    // putting back. The literal is chosen first and translated below.
    const char *said = action == Action::Delete_For_Good
                         ? QT_TRANSLATE_NOOP("tidy_messages", "These files could not be removed: %1")
                         : QT_TRANSLATE_NOOP("tidy_messages", "These files could not be put back: %1");
    return Text(said).arg(File_Names(paths));
}

message_boxes::Box Failed(Action action, const std::string &name, const session::Tidy_Result &result)
{
    // Both values go into one arg call, so a file name that itself contains “%2” is not taken for
    // a placeholder, as it would be with chained calls.
    QStringList lines{Failure_Heading(action, name), Text(QT_TRANSLATE_NOOP("tidy_messages", "%1 : %2"))
                                                         .arg(save_messages::File_Name_Of(result.failed_path),
                                                              save_messages::Error_Text(result.error))};
    // Two stranded files still add one line, since File_Names joins them with commas: the box then
    // has three lines in all.
    if (!result.stranded.empty())
        lines.append(Stranded(action, result.stranded));
    return message_boxes::Warning(lines.join(QLatin1Char('\n')));
}

} // namespace

message_boxes::Box Trash_Question(const std::string &name)
{
    return message_boxes::Question(
        Confirmation_Title,
        Text(QT_TRANSLATE_NOOP("tidy_messages", "Move the skin “%1” to the trash ?")).arg(Display_Name(name)));
}

message_boxes::Box No_Trash_Question(const std::string &name)
{
    return message_boxes::Question(
        Confirmation_Title,
        Text(QT_TRANSLATE_NOOP("tidy_messages", "The skins folder has no trash. Delete the skin “%1” for good ?"))
            .arg(Display_Name(name)));
}

message_boxes::Box Delete_Question(const std::string &name)
{
    message_boxes::Box box = message_boxes::Question(
        Confirmation_Title,
        Text(QT_TRANSLATE_NOOP("tidy_messages",
                               "The files of “%1” will be gone and cannot be brought back. Delete them ?"))
            .arg(Display_Name(name)));
    // Only the icon changes; the rest of the box stays as Question made it.
    box.icon = QMessageBox::Warning;
    return box;
}

QString Rename_Title()
{
    return Text(QT_TRANSLATE_NOOP("tidy_messages", "Rename"));
}

QString Rename_Label(const std::string &name)
{
    return Text(QT_TRANSLATE_NOOP("tidy_messages", "New name of the skin “%1”:")).arg(Display_Name(name));
}

std::optional<message_boxes::Box> Report(Action action, const std::string &name, const session::Tidy_Result &result)
{
    switch (result.outcome) {
    case Outcome::Done:
        // An action can be done and still leave files astray; the box then holds that line alone,
        // without a failure heading.
        if (result.stranded.empty())
            return std::nullopt;
        return message_boxes::Warning(Stranded(action, result.stranded));
    case Outcome::Busy:
        return message_boxes::Warning(
            Text(QT_TRANSLATE_NOOP("tidy_messages", "Another action is under way: try again once it is over.")));
    case Outcome::Skin_Gone:
        return message_boxes::Warning(Text(QT_TRANSLATE_NOOP("tidy_messages",
                                                             "The skin “%1” is no longer in the folder."))
                                          .arg(Display_Name(name)));
    case Outcome::Name_Refused:
        // Guards the dereference: a refusal without details ends in nullopt, and nothing is shown.
        if (result.refusal)
            return save_messages::Refusal(*result.refusal);
        break;
    case Outcome::No_Trash: // asked about before: No_Trash_Question
    case Outcome::Failed:
        return Failed(action, name, result);
    case Outcome::Name_Taken:
        // The words speak of an undo whatever `action` is, and the file named comes from
        // failed_path.
        return message_boxes::Warning(Text(QT_TRANSLATE_NOOP("tidy_messages",
                                                             "The last action was not undone: %1 is there already."))
                                          .arg(save_messages::File_Name_Of(result.failed_path)));
    case Outcome::Nothing_To_Undo:
        break;
    }
    return std::nullopt;
}

} // namespace tidy_messages

} // namespace ui
