#pragma once
#include <string>

#include "session/mixing_session.h"
#include "ui/message_boxes.h"

namespace ui {

// What the window says around tidying the skins folder, in the language of
// the texts in place (ui/translations.h). Skins are named as the lists
// show them, files by their names in the folder.
namespace tidy_messages {

// What was asked of the session.
enum class Action { Trash, Delete_For_Good, Rename, Undo };

// Before a trash, naming the skin; No the default.
message_boxes::Box Trash_Question(const std::string &name);
// The folder has no trash: whether to delete the skin for good, then
// whether the user is sure.
message_boxes::Box No_Trash_Question(const std::string &name);
message_boxes::Box Delete_Question(const std::string &name);

// The title and the label of the question of a new name.
QString Rename_Title();
QString Rename_Label(const std::string &name);

// What to say of a tidy action on the skin `name` that did not go as asked:
// the file that failed and why, each file left astray; nothing when there is
// nothing to say (done whole, nothing to undo).
std::optional<message_boxes::Box> Report(Action action, const std::string &name, const session::Tidy_Result &result);

} // namespace tidy_messages

} // namespace ui
