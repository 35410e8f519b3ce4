#pragma once
#include <optional>
#include <string>

#include <QString>

#include "session/mixing_session.h"
#include "ui/message_boxes.h"

namespace ui {

// What the window says around a save, in the language of the texts in
// place (ui/translations.h).
namespace save_messages {

// The system's text of an errno, in the window's language where there is one.
QString Error_Text(int error);

// The last part of a path, as the window shows it.
QString File_Name_Of(const std::string &path);

// The question before a save, naming the skin as it will be saved.
message_boxes::Box Question(const QString &name);

// The refusal of a name that is no skin name, naming the characters that
// the rule refuses, or the control character the name holds.
message_boxes::Box Not_A_Skin_Name(const QString &refused);

// The refusal of a name that the system would hide, naming what begins it.
message_boxes::Box Hidden_Name(const QString &start);

// Why a save was refused; nothing for a refusal the window never meets.
std::optional<message_boxes::Box> Refusal(const session::Save_Refusal &refusal);

// One line for each file of the new skin not written, with the file that
// failed when it was another one (a missing source) and the system's reason;
// a file in place whose folder could not be flushed is said so, and so is a
// .msk written in part, without the lines of a source it could not read.
message_boxes::Box Unwritten(const session::Save_Result &result);

} // namespace save_messages

} // namespace ui
